/*
 * Fades two images in together and shifts the object in depth as it is shown and hidden. The
 * shifts are relative: Awake steps back so that the first OnEnable lands on the object's original
 * place, and after that OnEnable and OnDisable must alternate or the object drifts.
 */
#include "game/common/ui_effects/ToggleButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace brisko {

void ToggleButtonEffect::MoveDepth(float dz) {
  Transform& t = transform();
  t.SetLocalPosition(t.localPosition() + Vector3(0, 0, dz));
}

void ToggleButtonEffect::Awake() {
  if (!button) button = gameObject().GetComponent<Selectable>();
  MoveDepth(-kHiddenDepth);
}

void ToggleButtonEffect::OnEnable() {
  MoveDepth(kHiddenDepth);
  // As with ButtonEffect: a cut-short fade does not become the new colours.
  if (mFinished) {
    if (Bgimage) mBgColor = Bgimage->color;
    if (Fgimage) mFgColor = Fgimage->color;
  }
  // Cleared only after the colours are saved above; the other way round the fade would end in
  // black.
  if (Bgimage) Bgimage->color = kClear;
  if (Fgimage) Fgimage->color = kClear;
  if (button) button->interactable = false;
  mTimeLimit = 0;
  mSmoothStep = 0;
  mFinished = false;
}

void ToggleButtonEffect::Update() {
  // A finished fade no longer writes the colours, so a colour set later stays and is saved at the
  // next showing.
  if (mTimeLimit >= kFadeSeconds) return;
  mTimeLimit += Time::unscaledDeltaTime;
  // Doubled because the fade lasts half a second: at 0.25 s the input to Smooth is 0.5.
  mSmoothStep = Smooth(Clamp01(2 * mTimeLimit));
  const bool done = mTimeLimit >= kFadeSeconds;
  const float s = done ? 1.0f : mSmoothStep;
  if (Bgimage) Bgimage->color = Color{mBgColor.r, mBgColor.g, mBgColor.b, 1} * s;
  if (Fgimage) Fgimage->color = Color{mFgColor.r, mFgColor.g, mFgColor.b, 1} * s;
  if (done) {
    if (button) button->interactable = true;
    mFinished = true;
  }
}

void ToggleButtonEffect::OnDisable() {
  MoveDepth(-kHiddenDepth);
  if (button) button->interactable = false;
}

}  // namespace brisko
