#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/common/texts/TextKey.h"

namespace brisko {

class Label;
class LerpMover;

// The first-run tutorial: prompts the four swipes and a coin in turn and
// moves on when the runner reports the matching action.
class TuteManager : public Component {
 public:
  static constexpr int kNotStarted = -100;
  static constexpr int kPromptDelay = 50;
  static constexpr int kBlinkSteps = 25;
  static constexpr int kDone = 5;

  LerpMover* lerp = nullptr;
  Label* Tute_TXT = nullptr;

  // The prompt for a state; none after the last.
  [[nodiscard]] static std::optional<TextKey> PromptFor(int state);

  void OnEnable() override;
  void FixedUpdate() override;

  [[nodiscard]] int instructionState() const { return InstructionState; }

 private:
  int InstructionState = kNotStarted;
  int I = 0;
  int C_t = 0;
  float mSmoothStep = 0;
};

}  // namespace brisko
