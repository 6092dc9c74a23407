/*
 * Counts real time from Awake and disables itself once the hold is over. The start colour is all
 * zero, so scaling it by the smooth step leaves the text transparent until black is set.
 */
#include "game/common/ui_effects/TextEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace brisko {

void TextEffect::Awake() {
  if (!text) text = gameObject().GetComponent<Label>();
  mTimeLimit = 0;
  if (text) text->color = mStartColor;
}

void TextEffect::Update() {
  mTimeLimit += Time::unscaledDeltaTime;
  if (mTimeLimit < kHoldSeconds) {
    mSmoothStep = Smooth(Clamp01(2 * mTimeLimit));
    if (text) text->color = mStartColor * (1 - mSmoothStep);
    return;
  }
  if (text) text->color = kBlack;
  SetEnabled(false);
}

}  // namespace brisko
