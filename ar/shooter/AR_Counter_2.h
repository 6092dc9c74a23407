#pragma once

#include "ar/FadingCount.h"
#include "platform/core/Component.h"

namespace brisko {

class Label;
class TriGameController;

// The shooter's 3-2-1 before play: when it reaches 0 it switches itself
// off and starts the game.
class AR_Counter_2 : public Component {
 public:
  Label* CounterLBL = nullptr;
  TriGameController* inputManager = nullptr;

  void StartCount();
  // The same, and the game runs at normal speed again.
  void SetTimer();
  void StopCount();

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  [[nodiscard]] int digit() const { return mCounter.mTm; }

 private:
  FadingCount mCounter;
};

}  // namespace brisko
