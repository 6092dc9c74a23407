/*
 * Counts down in fixed steps, fading each digit through the label's alpha. Arm parks mCount at
 * kArmed, which is past kStepsPerDigit, so FixedUpdate does nothing until LateUpdate has set it to
 * 0.
 */
#include "game/ar/FadingCount.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace brisko {

void FadingCount::Arm() {
  mCount = kArmed;
  mSmoothStep = 0;
  mTm = 3;
  if (CounterLBL == nullptr) return;
  CounterLBL->color = {1, 1, 1, 0};
  CounterLBL->text = "3";
}

void FadingCount::StartCount() {
  Arm();
  SetEnabled(true);
}

void FadingCount::SetTimer() {
  StartCount();
  Time::timeScale = 1;
}

void FadingCount::StopCount() {
  if (CounterLBL != nullptr) CounterLBL->text.clear();
  SetEnabled(false);
}

void FadingCount::LateUpdate() {
  if (mCount == kArmed) mCount = 0;
}

void FadingCount::FixedUpdate() {
  if (mCount >= kStepsPerDigit) return;
  ++mCount;
  const float t = static_cast<float>(mCount) / kStepsPerDigit;
  mSmoothStep = 1 - Smooth(t);
  if (CounterLBL != nullptr) CounterLBL->color = {1, 1, 1, mSmoothStep};
  if (mCount < kStepsPerDigit) return;
  mCount = 0;
  --mTm;
  if (CounterLBL != nullptr) CounterLBL->text = mTm > 0 ? std::to_string(mTm) : std::string();
  if (mTm > 0) return;
  // Switched off before CountEnded, so an override may start a new count without it being switched
  // off again here.
  SetEnabled(false);
  CountEnded();
}

}  // namespace brisko
