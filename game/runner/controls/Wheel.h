#pragma once

#include "engine/core/Component.h"
#include "game/common/texts/TextKey.h"

namespace brisko {

class Animator;
class GameObject;
class InputManager;
class Label;

// The spin wheel at a cash machine. It sits on the wheel's disc and turns
// it, one fixed step at a time: 50 steps of speeding up, then cycles of 50
// full-speed steps (five whole turns) until the reward lookup has answered,
// then a few more full-speed steps chosen by the gift, 50 steps of slowing
// down, and 20 steps before the reward panel. See WheelSectors.h for where
// it stops.
class Wheel : public Component {
 public:
  static constexpr int kPhaseSteps = 50;
  static constexpr int kRewardDelaySteps = 20;
  static constexpr float kFullSpeedDegrees = 36;
  static constexpr int kIdle = 200;

  Label* WheelTXT = nullptr;
  Animator* RewardAni = nullptr;
  InputManager* inputManager = nullptr;
  GameObject* SkipButton = nullptr;
  GameObject* SpinButton = nullptr;
  GameObject* RewardPanel = nullptr;
  // The way out when no answer comes (a failed nonce request never gives
  // one): after this many full-speed cycles without a result, SkipButton is
  // offered, which leaves the wheel with no gift.
  int cyclesBeforeWayOut = 5;

  // Starts the reward lookup and the spin (the key reached the lock).
  void SpinWheel();
  // Stops turning where it is; a result not yet shown is dropped, so the
  // player who leaves early takes no gift.
  void StopSpinning();

  void Awake() override;
  void FixedUpdate() override;

  // Degrees turned from the rest orientation (0..360).
  [[nodiscard]] float angle() const;
  [[nodiscard]] bool speedingUp() const { return mSpeedUp; }
  [[nodiscard]] bool slowingDown() const { return mSpeedDown; }
  [[nodiscard]] int fullSpeedStepsLeft() const { return mIlimit; }
  [[nodiscard]] bool wayOutOffered() const { return mWayOut; }

 private:
  void Turn(float degrees);
  void ResetToRest();
  void EndOfPhase();
  void ShowMessage(TextKey key);
  void ShowSkipButton(bool shown);

  float mSmoothStep = 0;
  int mI = kPhaseSteps;
  int mIlimit = 0;
  int mS = kIdle;
  bool mSpeedUp = false;
  bool mSpeedDown = false;
  bool mStop = false;
  float mAngle = 0;
  int mCyclesWithoutResult = 0;
  bool mWayOut = false;
};

}  // namespace brisko
