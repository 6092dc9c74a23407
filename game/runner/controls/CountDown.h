#pragma once

#include "engine/core/Component.h"

namespace brisko {

class InputManager;
class Label;

// The 3-2-1 count before a run starts or resumes: each digit fades out over
// 50 fixed steps, then the run starts (first count) or resumes (later ones).
class CountDown : public Component {
 public:
  static constexpr int kIdle = 200;
  static constexpr int kStepsPerDigit = 50;

  Label* CounterLBL = nullptr;
  InputManager* inputManager = nullptr;

  // A resume count (bound to the pause panel's resume button).
  void SetTimer();

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  [[nodiscard]] int digitShown() const { return mTm; }
  [[nodiscard]] bool counting() const { return mCount < kStepsPerDigit; }

 private:
  void ResetCount();

  int mCount = kIdle;
  int mTm = 3;
  float mSmoothStep = 0;
  bool mPlay = true;
};

}  // namespace brisko
