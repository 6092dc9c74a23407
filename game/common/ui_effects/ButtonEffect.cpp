#include "game/common/ui_effects/ButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace brisko {

void ButtonEffect::Awake() {
  if (!button) button = gameObject().GetComponent<Button>();
  if (!image) image = gameObject().GetComponent<Image>();
}

void ButtonEffect::OnEnable() {
  if (image) {
    image->SetEnabled(true);
    if (mControlsRaycast) image->raycastTarget = true;
    // A fade cut short leaves the image part-way; the colour to fade to is
    // the one it had when it last showed in full.
    if (mFinished) mBaseColor = image->color;
    image->color = kClear;
  }
  // Not pressable until the fade has finished, also on the first showing.
  if (button) button->interactable = false;
  mTimeLimit = 0;
  mSmoothStep = 0;
  mFinished = false;
}

void ButtonEffect::Update() {
  if (mTimeLimit >= kFadeSeconds) return;
  mTimeLimit += Time::unscaledDeltaTime;
  mSmoothStep = Smooth(Clamp01(2 * mTimeLimit));
  if (mTimeLimit >= kFadeSeconds) {
    if (image) image->color = {mBaseColor.r, mBaseColor.g, mBaseColor.b, 1};
    if (button) button->interactable = true;
    mFinished = true;
  } else if (image) {
    image->color = Color{mBaseColor.r, mBaseColor.g, mBaseColor.b, 1} * mSmoothStep;
  }
}

void ButtonEffect::OnDisable() {
  if (image) {
    image->SetEnabled(false);
    if (mControlsRaycast) image->raycastTarget = false;
  }
  if (button) button->interactable = false;
}

}  // namespace brisko
