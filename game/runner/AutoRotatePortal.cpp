#include "game/runner/AutoRotatePortal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/runner/LerpMover.h"

namespace brisko {

void AutoRotatePortal::OnTriggerEnter(Collider& other) {
  if (!lerpMover || !other.gameObject().CompareTag("R")) return;
  // Once it travels with the runner it has done its turn: a jump that lifts
  // the runner out of the gate and back is not a new pass.
  if (transform().parent() == &lerpMover->transform()) return;
  lerpMover->AutoRotateTrack();
  // From here on the portal travels with the runner, at its local placement.
  transform().SetParent(&lerpMover->transform(), false);
}

}  // namespace brisko
