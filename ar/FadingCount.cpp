/*
 * Counts 3-2-1 in fixed steps: Arm parks the count, AfterFrame releases it to 0, and Step then
 * fades and changes the digits.
 */
#include "ar/FadingCount.h"

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/Label.h"

namespace brisko {

void FadingCount::Arm(Label* label) {
  mCount = kArmed;
  mSmoothStep = 0;
  mTm = 3;
  if (label == nullptr) return;
  label->color = {1, 1, 1, 0};
  label->text = "3";
}

bool FadingCount::Step(Label* label) {
  // An armed count is 200, past the 50 of a digit, so steps before AfterFrame change nothing.
  if (mCount >= kStepsPerDigit) return false;
  ++mCount;
  const float t = static_cast<float>(mCount) / kStepsPerDigit;
  mSmoothStep = 1 - Smooth(t);
  if (label != nullptr) label->color = {1, 1, 1, mSmoothStep};
  if (mCount < kStepsPerDigit) return false;
  mCount = 0;
  --mTm;
  if (label != nullptr) label->text = mTm > 0 ? std::to_string(mTm) : std::string();
  // At 0 the owner switches itself off.
  return mTm <= 0;
}

}  // namespace brisko
