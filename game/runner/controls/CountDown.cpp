/*
 * Runs a three-digit countdown in fixed steps, 150 in all, and then tells the InputManager to go.
 * mCount is the step within the current digit and mTm the digit; LateUpdate arms the count and
 * FixedUpdate advances it. mPlay picks the ending: PlayButton after Awake, RepalyButton once
 * SetTimer has been called.
 */
#include "game/runner/controls/CountDown.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/runner/controls/InputManager.h"

namespace brisko {

namespace {
const char* const kDigits[] = {"", "1", "2", "3"};
}  // namespace

void CountDown::ResetCount() {
  mCount = kIdle;
  mSmoothStep = 0;
  mTm = 3;
  if (CounterLBL != nullptr) CounterLBL->text = kDigits[mTm];
}

void CountDown::Awake() {
  ResetCount();
  mPlay = true;
}

void CountDown::SetTimer() {
  ResetCount();
  mPlay = false;
  SetEnabled(true);
  Time::timeScale = 1;
}

// The count starts at the fixed step after the frame it was armed in.
void CountDown::LateUpdate() {
  if (mCount == kIdle) mCount = 0;
}

void CountDown::FixedUpdate() {
  // kIdle (200) also stops here, so nothing counts until LateUpdate has set mCount to 0.
  if (mCount >= kStepsPerDigit) return;
  ++mCount;
  const float a = static_cast<float>(mCount) / kStepsPerDigit;
  mSmoothStep = 1 - Smooth(a);
  if (CounterLBL != nullptr) CounterLBL->color = {1, 1, 1, mSmoothStep};
  if (mCount < kStepsPerDigit) return;
  mCount = 0;
  --mTm;
  if (CounterLBL != nullptr) CounterLBL->text = kDigits[mTm > 0 ? mTm : 0];
  if (mTm > 0) return;
  mCount = kIdle;
  SetEnabled(false);
  if (inputManager == nullptr) return;
  if (mPlay) {
    inputManager->PlayButton();
  } else {
    inputManager->RepalyButton();
  }
}

}  // namespace brisko
