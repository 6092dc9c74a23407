/*
 * Flies an enabled coin toward T, counts it, then switches both the component and the object off.
 */
#include "game/runner/Magnet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/runner/LerpMover.h"

namespace brisko {

void Magnet::OnEnable() { i = 0; }

void Magnet::FixedUpdate() {
  if (i == 0) S_po = transform().localPosition();
  ++i;
  if (T) {
    // Against a still T, the five steps leave 0.6^5, about 8%, of the gap.
    const Vector3 here = transform().position();
    transform().SetPosition(here + (T->position() - here) * kPull);
  }
  if (i < kFlightSteps) return;
  if (LerpMover* lerp = LerpMover::Instance()) lerp->HitCoin();
  transform().SetLocalPosition(S_po);
  SetEnabled(false);
  gameObject().SetActive(false);
}

}  // namespace brisko
