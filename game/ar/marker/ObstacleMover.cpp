#include "game/ar/marker/ObstacleMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ar/marker/ARGameController.h"

namespace brisko {

void ObstacleMover::Update() {
  if (!ARGameController::isPlaying) return;
  const Vector3 along = isCustom ? direction : Vector3(0, 1, 0);
  // A step along the object's own axes, in scene units whatever its scale.
  Transform& t = transform();
  t.SetPosition(t.position() + t.rotation() * along * (Time::deltaTime * ARGameController::speed));
}

}  // namespace brisko
