#pragma once

#include "game/ar/FadingCount.h"

namespace brisko {

class TriGameController;

// The shooter's 3-2-1 before play: when it reaches 0 the game starts.
class AR_Counter_2 : public FadingCount {
 public:
  TriGameController* inputManager = nullptr;

  void Awake() override;

 protected:
  void CountEnded() override;
};

}  // namespace brisko
