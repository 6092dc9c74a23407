/*
 * Sets the fading count to 3 on waking and keeps a flag that holds from then until StartCount
 * clears it; SetTimer also restores normal time scale.
 */
#include "game/ar/marker/CountDownAR.h"

#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace brisko {

void CountDownAR::Awake() {
  mCount = kArmed;
  mSmoothStep = 0;
  mTm = 3;
  if (CounterLBL != nullptr) CounterLBL->text = "3";
  mPlay = true;
}

void CountDownAR::StartCount() {
  FadingCount::StartCount();
  mPlay = false;
}

void CountDownAR::SetTimer() {
  StartCount();
  Time::timeScale = 1;
}

}  // namespace brisko
