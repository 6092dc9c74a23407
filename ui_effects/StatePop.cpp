/*
 * Recomputes the scale each frame from the animator's state time, so it keeps no progress to
 * reset.
 */
#include "ui_effects/StatePop.h"

#include "platform/anim/Animator.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace brisko {

void StatePop::Update() {
  float scale = 1;
  // With `seconds` at 0 this fails, so the division is not reached.
  if (animator != nullptr && animator->IsInState(state) && animator->stateTime() < seconds) {
    scale = startScale + (1 - startScale) * Smooth(Clamp01(animator->stateTime() / seconds));
  }
  transform().SetLocalScale(Vector3(scale, scale, 1));
}

}  // namespace brisko
