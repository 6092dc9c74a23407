/*
 * Plays the pick-up flash: enabling it puts it in place and rewinds the counter that drives its
 * scale and alpha.
 */
#include "game/runner/controls/SFX_C.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace brisko {

void SFX_C::OnEnable() {
  transform().SetLocalPosition({0, 0.29f, 0});
  mStartToFinishTicks = 0;
}

void SFX_C::FixedUpdate() {
  if (mStartToFinishTicks >= kSteps) return;
  const float a = static_cast<float>(mStartToFinishTicks) / kSteps;
  mSmoothStep = Smooth(a);
  ++mStartToFinishTicks;
  if (Mat) Mat->color = {1, 1, 1, 1 - mSmoothStep};
  transform().SetLocalScale({mSmoothStep / 2, mSmoothStep / 2, 1});
  // The last fraction computed is 19/20, so full transparency has to be set here.
  if (mStartToFinishTicks == kSteps) {
    if (Mat) Mat->color = {1, 1, 1, 0};
    transform().SetLocalPosition({0, 0, -1000});
    SetEnabled(false);
  }
}

}  // namespace brisko
