/*
 * Resets the count and blanks its label on waking, then starts the shooter's game when the count
 * ends.
 */
#include "game/ar/shooter/AR_Counter_2.h"

#include "engine/ui/Label.h"
#include "game/ar/shooter/TriGameController.h"

namespace brisko {

void AR_Counter_2::Awake() {
  mCount = kArmed;
  mTm = 3;
  mSmoothStep = 0;
  if (CounterLBL == nullptr) return;
  CounterLBL->color = {1, 1, 1, 0};
  CounterLBL->text.clear();
}

void AR_Counter_2::CountEnded() {
  if (inputManager != nullptr) inputManager->StartGame();
}

}  // namespace brisko
