#pragma once

#include "platform/core/Component.h"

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
