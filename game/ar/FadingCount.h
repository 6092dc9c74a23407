#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Label;

// The AR games' 3-2-1 on a label: each digit shows at full strength and
// fades out over 50 fixed steps, then the next one. Armed, it starts at the
// fixed step after the frame it was armed in; at 0 it empties the label,
// switches itself off and calls CountEnded.
class FadingCount : public Component {
 public:
  static constexpr int kArmed = 200;
  static constexpr int kStepsPerDigit = 50;

  Label* CounterLBL = nullptr;

  void StartCount();
  // The same, and the game runs at normal speed again.
  void SetTimer();
  void StopCount();

  void FixedUpdate() override;
  void LateUpdate() override;

  [[nodiscard]] int digit() const { return mTm; }

 protected:
  // Armed at "3", the label clear until the count starts.
  void Arm();
  virtual void CountEnded() {}

  int mCount = kArmed;    // steps into the current digit
  int mTm = 3;            // the digit shown
  float mSmoothStep = 0;  // its opacity
};

}  // namespace brisko
