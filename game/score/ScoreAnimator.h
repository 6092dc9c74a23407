#pragma once

#include <array>

#include "engine/core/Component.h"
#include "game/common/state/RunEarnings.h"

namespace brisko {

class Label;
struct GameSettings;

// The score screen's count-up, on the score panel. At creation it keeps
// what the run earned (KeepRunEarnings: the coins banked and stored, a new
// best score stored), so leaving at once loses nothing. Then, 20 fixed
// steps a stage, it counts up the run's distance, the run's coins, the bank
// from before the run to now, and, after a new best score, the best score
// from the old one; a new best score ends with the celebration `p`.
class ScoreAnimator : public Component {
 public:
  static constexpr int kStepsPerStage = 20;
  static constexpr int kIdle = 200;
  static constexpr int kStages = 4;

  // [0] distance, [1] the run's coins, [2] the bank, [3] the best score.
  std::array<Label*, kStages> LblAry{};
  Component* p = nullptr;
  // For the hash stored beside the bank; without them it is left as it was.
  const GameSettings* settings = nullptr;

  // Starts a count-up held back while a reward was to be shown first.
  void StartAnimation();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  [[nodiscard]] int stage() const { return m_index; }
  [[nodiscard]] int stepsIntoStage() const { return m_i; }
  [[nodiscard]] int stepSize() const { return m_AddVAl; }

 private:
  void Show(int index, int value);
  void NextStage();

  int m_i = kIdle;
  int m_index = 0;
  int m_AddVAl = 0;
  int m_TotalVAL = 0;
  int m_CurrentVAl = 0;
  KeptRun mRun;
};

}  // namespace brisko
