#pragma once

namespace brisko {

class Label;

// The AR games' 3-2-1: each digit shows at full strength and fades out
// over 50 fixed steps, then the next one. Armed, it starts at the fixed
// step after the frame it was armed in.
class FadingCount {
 public:
  static constexpr int kArmed = 200;
  static constexpr int kStepsPerDigit = 50;

  // Armed at "3", the label clear until the count starts.
  void Arm(Label* label);
  // After each frame: an armed count starts.
  void AfterFrame() {
    if (mCount == kArmed) mCount = 0;
  }
  // One fixed step; true on the step the count reaches 0 (the label is
  // then empty).
  bool Step(Label* label);

  [[nodiscard]] bool counting() const { return mCount < kStepsPerDigit; }
  [[nodiscard]] bool armed() const { return mCount == kArmed; }

  int mCount = kArmed;  // steps into the current digit
  int mTm = 3;          // the digit shown
  float mSmoothStep = 0;  // its opacity
};

}  // namespace brisko
