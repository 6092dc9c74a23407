#include "runner/AutoRotatePortal.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "runner/LerpMover.h"

namespace brisko {

void AutoRotatePortal::OnTriggerEnter(Collider& other) {
  if (!lerpMover || !other.gameObject().CompareTag("R")) return;
  lerpMover->AutoRotateTrack();
  // From here on the portal travels with the runner, at its local placement.
  transform().SetParent(&lerpMover->transform(), false);
}

}  // namespace brisko
