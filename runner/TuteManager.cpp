/*
 * Walks the player through the prompts: FixedUpdate pulses the label's alpha and moves on when the
 * runner's InstructionID equals InstructionState, the step now being taught. Each move clears the
 * label and restarts the delay I, after which the next prompt appears.
 */
#include "runner/TuteManager.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "runner/LerpMover.h"

namespace brisko {

std::string_view TuteManager::PromptFor(int state) {
  switch (state) {
    case 0: return "SWIPE left to move left!!";
    case 1: return "SWIPE right to move right!!";
    case 2: return "SWIPE up to move jump!!";
    case 3: return "SWIPE down to move slide!!";
    case 4: return "Collect coins!!";
    default: return {};
  }
}

void TuteManager::OnEnable() {
  if (Tute_TXT) Tute_TXT->gameObject().SetActive(true);
}

void TuteManager::FixedUpdate() {
  if (!lerp) lerp = LerpMover::Instance();

  // C_t goes back to 0 at kBlinkSteps, so the fade-in repeats instead of stopping at full.
  if (C_t < kBlinkSteps) {
    ++C_t;
    mSmoothStep = Smooth(static_cast<float>(C_t) / kBlinkSteps);
    if (Tute_TXT) Tute_TXT->color = Color{1, 1, 1, mSmoothStep};
    if (C_t == kBlinkSteps) C_t = 0;
  }

  if (lerp && InstructionState == lerp->InstructionID) {
    ++InstructionState;
    I = 0;
    if (Tute_TXT) Tute_TXT->text.clear();
    if (InstructionState == kDone) {
      gameObject().SetActive(false);
      return;
    }
  }

  if (I < kPromptDelay && ++I == kPromptDelay) {
    if (InstructionState == kNotStarted) InstructionState = 0;
    if (Tute_TXT) Tute_TXT->text = PromptFor(InstructionState);
  }
}

}  // namespace brisko
