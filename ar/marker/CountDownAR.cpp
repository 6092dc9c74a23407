/*
 * Ties a FadingCount to the component's callbacks: LateUpdate releases an armed count, FixedUpdate
 * advances it and disables the component at 0.
 */
#include "ar/marker/CountDownAR.h"

#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace brisko {

void CountDownAR::Awake() {
  // A new FadingCount is already armed, so counting needs no StartCount first.
  mCounter = FadingCount();
  if (CounterLBL != nullptr) CounterLBL->text = "3";
  mPlay = true;
}

void CountDownAR::StartCount() {
  mCounter.Arm(CounterLBL);
  mPlay = false;
  SetEnabled(true);
}

void CountDownAR::SetTimer() {
  StartCount();
  Time::timeScale = 1;
}

void CountDownAR::StopCount() {
  if (CounterLBL != nullptr) CounterLBL->text.clear();
  SetEnabled(false);
}

void CountDownAR::LateUpdate() { mCounter.AfterFrame(); }

void CountDownAR::FixedUpdate() {
  if (mCounter.Step(CounterLBL)) SetEnabled(false);
}

}  // namespace brisko
