#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class Animator;
class GameController;
class GameObject;
class Label;

// The AR wheel, spun after the character ran into a cash machine: on the
// wheel's own object, it speeds up over 50 fixed steps, turns at full
// speed until the reward call has answered, and slows to rest on the
// gift: 18 degrees a data pack, 90 five bombs, 270 nothing. Its update
// is off until the spin button starts it.
class ARWheel : public Component {
 public:
  static constexpr int kIdle = 200;
  static constexpr int kStepsPerPhase = 50;
  static constexpr float kFullSpeedDegrees = 36;  // per fixed step
  static constexpr int kStepsToRewardPanel = 20;
  // Full-speed steps after the answer, before slowing down, by the gift.
  static constexpr int kDataPackExtraSteps = 6;
  static constexpr int kBombsExtraSteps = 8;
  static constexpr int kNothingExtraSteps = 3;

  // Where the wheel rests, in degrees from its zero turn, after `extraSteps`
  // (every whole phase before them brings it back to zero): 18 a data pack,
  // 90 bombs, 270 nothing.
  [[nodiscard]] static constexpr float RestDegrees(int extraSteps) {
    float degrees = kFullSpeedDegrees * static_cast<float>(extraSteps);
    for (int i = 1; i <= kStepsPerPhase; ++i) {
      const float t = static_cast<float>(i) / kStepsPerPhase;
      degrees += (1 - Smooth(t)) * kFullSpeedDegrees;
    }
    while (degrees >= 360) degrees -= 360;
    return degrees;
  }

  Label* WheelTXT = nullptr;
  Animator* RewardAni = nullptr;
  GameController* gameController = nullptr;
  GameObject* SkipButton = nullptr;
  GameObject* SpinButton = nullptr;
  GameObject* RewardPanel = nullptr;  // carries ARVexaWheelEnable

  float mSmoothStep = 0;
  int mI = kStepsPerPhase;
  int mIlimit = 0;
  int mS = kIdle;
  bool mSpeedUp = false;
  bool mSpeedDown = false;
  bool mStop = false;
  int gift = 0;  // 0 none, 1 data pack, 2 bombs

  // Bound to the spin button.
  void SpinWheel();

  void FixedUpdate() override;

 private:
  void EndPhase();
  void ShowWheelText(bool sorry);
};

}  // namespace brisko
