/*
 * Works out the scale afresh each frame from the animator's state time, keeping no timer of its
 * own; outside the state or past `seconds` the pop factor is 1.
 */
#include "game/common/ui_effects/StatePop.h"

#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace brisko {

void StatePop::Update() {
  float scale = 1;
  // With `seconds` at 0 the time test fails, so the division below is not reached.
  if (animator != nullptr && animator->IsInState(state) && animator->stateTime() < seconds) {
    scale = startScale + (1 - startScale) * Smooth(Clamp01(animator->stateTime() / seconds));
  }
  if (fullScale) scale *= fullScale();
  transform().SetLocalScale(Vector3(scale, scale, 1));
}

}  // namespace brisko
