/*
 * Runs a FadingCount from the component's callbacks and calls StartGame on inputManager once it
 * reaches 0.
 */
#include "ar/shooter/AR_Counter_2.h"

#include "ar/shooter/TriGameController.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"

namespace brisko {

void AR_Counter_2::Awake() {
  mCounter = FadingCount();
  if (CounterLBL == nullptr) return;
  CounterLBL->color = {1, 1, 1, 0};
  CounterLBL->text.clear();
}

void AR_Counter_2::StartCount() {
  mCounter.Arm(CounterLBL);
  SetEnabled(true);
}

void AR_Counter_2::SetTimer() {
  StartCount();
  Time::timeScale = 1;
}

// Cancels without calling StartGame; the next StartCount begins again at 3.
void AR_Counter_2::StopCount() {
  if (CounterLBL != nullptr) CounterLBL->text.clear();
  SetEnabled(false);
}

void AR_Counter_2::LateUpdate() { mCounter.AfterFrame(); }

void AR_Counter_2::FixedUpdate() {
  if (!mCounter.Step(CounterLBL)) return;
  // Switched off before StartGame, so a StartCount made from there would stay enabled.
  SetEnabled(false);
  if (inputManager != nullptr) inputManager->StartGame();
}

}  // namespace brisko
