#include "runner/scene/Goal.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "runner/LerpMover.h"
#include "sound/AudioManager.h"

namespace brisko {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldUntil = 4.5f;
constexpr float kHideAt = 5.0f;

}  // namespace

void Goal::SetMessgage(InGameNotification msg) {
  switch (msg) {
    case InGameNotification::GoalCompleted:
      if (audioManager != nullptr) audioManager->PlayDailyChallenge();
      if (text != nullptr) text->text = "Daily challenge completed!!";
      break;
    case InGameNotification::NoGifts:
      if (audioManager != nullptr) audioManager->PlayNogifts();
      if (text != nullptr) {
        text->text = "All gifts allocated for daily challenges were redeemed. Try again in next challenge";
      }
      break;
  }
  // Only the English texts exist, so whatever the language the label takes
  // the runner controller's English face.
  const LerpMover* lerp = LerpMover::Instance();
  if (text != nullptr && lerp != nullptr && lerp->EnglishFont) text->font = lerp->EnglishFont;
}

void Goal::OnEnable() {
  if (background != nullptr) background->SetEnabled(true);
  if (text != nullptr) text->SetEnabled(true);
  mTimeLimit = 0;
}

void Goal::Update() {
  mTimeLimit += Time::unscaledDeltaTime;
  const float t = mTimeLimit;
  if (t < kFadeSeconds) {
    mSmoothStep = Smooth(2 * t);
    if (text != nullptr) text->color = kWhite * mSmoothStep;
  } else if (t > kHoldUntil && t < kHideAt) {
    mSmoothStep = Smooth(2 * (t - kHoldUntil));
    if (text != nullptr) text->color = kWhite * (1 - mSmoothStep);
  } else if (t >= kHideAt) {
    if (text != nullptr) text->SetEnabled(false);
    if (background != nullptr) background->SetEnabled(false);
    SetEnabled(false);
  }
}

}  // namespace brisko
