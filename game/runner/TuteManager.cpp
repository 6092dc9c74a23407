/*
 * Steps the tutorial through its prompts on the fixed step. One counter delays each prompt while
 * another keeps fading the label in. The state advances when it equals the runner's InstructionID,
 * and the object switches itself off after the last.
 */
#include "game/runner/TuteManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/LerpMover.h"

namespace brisko {

std::optional<TextKey> TuteManager::PromptFor(int state) {
  switch (state) {
    case 0: return TextKey::kTutorialSwipeLeft;
    case 1: return TextKey::kTutorialSwipeRight;
    case 2: return TextKey::kTutorialSwipeUp;
    case 3: return TextKey::kTutorialSwipeDown;
    case 4: return TextKey::kTutorialCollectCoins;
    default: return std::nullopt;
  }
}

void TuteManager::OnEnable() {
  if (Tute_TXT) Tute_TXT->gameObject().SetActive(true);
}

void TuteManager::FixedUpdate() {
  if (!lerp) lerp = LerpMover::Instance();

  if (C_t < kBlinkSteps) {
    ++C_t;
    mSmoothStep = Smooth(static_cast<float>(C_t) / kBlinkSteps);
    if (Tute_TXT) Tute_TXT->color = Color{1, 1, 1, mSmoothStep};
    if (C_t == kBlinkSteps) C_t = 0;
  }

  if (lerp && InstructionState == lerp->InstructionID) {
    ++InstructionState;
    // Restarts the delay; the block below counts this same step, so the next prompt appears 49
    // steps later.
    I = 0;
    if (Tute_TXT) Tute_TXT->text.clear();
    if (InstructionState == kDone) {
      gameObject().SetActive(false);
      return;
    }
  }

  if (I < kPromptDelay && ++I == kPromptDelay) {
    if (InstructionState == kNotStarted) InstructionState = 0;
    const std::optional<TextKey> prompt = PromptFor(InstructionState);
    if (Tute_TXT && prompt) ShowText(*Tute_TXT, lerp ? lerp->Fonts() : FontSet::Game(), *prompt);
  }
}

}  // namespace brisko
