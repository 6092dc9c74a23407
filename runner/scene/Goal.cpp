/*
 * Shows a notification for five seconds and then switches itself off. SetMessgage only plays the
 * sound and sets the words; enabling the component shows the label with its background and
 * restarts the clock that Update runs the fades from.
 */
#include "runner/scene/Goal.h"

#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "runner/LerpMover.h"
#include "sound/AudioManager.h"
#include "texts/FontSet.h"
#include "texts/ShowText.h"

namespace brisko {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kHoldUntil = 4.5f;
constexpr float kHideAt = 5.0f;

}  // namespace

void Goal::SetMessgage(InGameNotification msg) {
  TextKey key = TextKey::kDailyChallengeCompleted;
  switch (msg) {
    case InGameNotification::GoalCompleted:
      if (audioManager != nullptr) audioManager->PlayDailyChallenge();
      key = TextKey::kDailyChallengeCompleted;
      break;
    case InGameNotification::NoGifts:
      if (audioManager != nullptr) audioManager->PlayNogifts();
      key = TextKey::kNoGiftsLeft;
      break;
  }
  // In the player's language, in the font the runner controller holds for it.
  const LerpMover* lerp = LerpMover::Instance();
  if (text != nullptr) ShowText(*text, lerp != nullptr ? lerp->Fonts() : FontSet::Game(), key);
}

void Goal::OnEnable() {
  if (background != nullptr) background->SetEnabled(true);
  if (text != nullptr) text->SetEnabled(true);
  mTimeLimit = 0;
}

void Goal::Update() {
  // Unscaled time keeps the notice moving while the game's time scale is 0. Between 0.5 and 4.5
  // seconds no branch runs, so the label keeps its last colour.
  mTimeLimit += Time::unscaledDeltaTime;
  const float t = mTimeLimit;
  if (t < kFadeSeconds) {
    mSmoothStep = Smooth(2 * t);
    if (text != nullptr) text->color = kWhite * mSmoothStep;
  } else if (t > kHoldUntil && t < kHideAt) {
    // Doubling stretches the half-second fade to 0..1: at 4.75 seconds Smooth gets 2 * 0.25 = 0.5.
    mSmoothStep = Smooth(2 * (t - kHoldUntil));
    if (text != nullptr) text->color = kWhite * (1 - mSmoothStep);
  } else if (t >= kHideAt) {
    if (text != nullptr) text->SetEnabled(false);
    if (background != nullptr) background->SetEnabled(false);
    // Being disabled stops Update and lets the next enable run OnEnable, which sets mTimeLimit to
    // 0 again.
    SetEnabled(false);
  }
}

}  // namespace brisko
