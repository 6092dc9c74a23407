#pragma once

#include "game/ar/FadingCount.h"

namespace brisko {

// The marker game's fading 3-2-1 on its counter label.
class CountDownAR : public FadingCount {
 public:
  void StartCount();
  void SetTimer();

  void Awake() override;

  [[nodiscard]] bool playing() const { return mPlay; }

 private:
  bool mPlay = true;
};

}  // namespace brisko
