/*
 * Shows a short notice that puts itself away. SetMessgage chooses the words and plays the sound,
 * OnEnable restarts the clock and shows label and background, and Update fades the label by
 * NoticeFade's timing, then switches off label, background and the component itself.
 */
#include "game/runner/controls/Goal.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/NoticeFade.h"

namespace brisko {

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
  // With no runner present, the text still shows, in the game's own font set.
  if (text != nullptr) ShowText(*text, lerp != nullptr ? lerp->Fonts() : FontSet::Game(), key);
}

void Goal::OnEnable() {
  if (background != nullptr) background->SetEnabled(true);
  if (text != nullptr) text->SetEnabled(true);
  mTimeLimit = 0;
}

void Goal::Update() {
  mTimeLimit += Time::unscaledDeltaTime;
  if (NoticeFade::Over(mTimeLimit)) {
    if (text != nullptr) text->SetEnabled(false);
    if (background != nullptr) background->SetEnabled(false);
    // Stops the clock; the next enabling starts it from 0 again in OnEnable.
    SetEnabled(false);
  } else if (const auto factor = NoticeFade::ColourFactor(mTimeLimit)) {
    // While NoticeFade gives no factor, the label keeps the colour it last had.
    mSmoothStep = *factor;
    if (text != nullptr) text->color = kWhite * mSmoothStep;
  }
}

}  // namespace brisko
