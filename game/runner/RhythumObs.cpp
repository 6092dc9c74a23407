/*
 * Cycles the pieces' local y in lockstep on a fixed-step counter.
 */
#include "game/runner/RhythumObs.h"

#include "engine/core/Transform.h"

namespace brisko {

void RhythumObs::OnEnable() { mOb_Timer = 0; }

void RhythumObs::FixedUpdate() {
  if (++mOb_Timer < kStepEvery) return;
  mOb_Timer = 0;
  for (Transform* piece : ob_Ary) {
    if (!piece) continue;
    Vector3 p = piece->localPosition();
    // Anything above 0 wraps, so a piece starting at 1 goes to -2 and joins the cycle.
    p.y = p.y > 0 ? -2.0f : p.y + 2.0f;
    piece->SetLocalPosition(p);
  }
}

}  // namespace brisko
