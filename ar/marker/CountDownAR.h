#pragma once

#include "ar/FadingCount.h"
#include "platform/core/Component.h"

namespace brisko {

class Label;

// The marker game's fading 3-2-1 on its counter label; it switches itself
// off when the count reaches 0.
class CountDownAR : public Component {
 public:
  Label* CounterLBL = nullptr;

  void StartCount();
  // The same, and the game runs at normal speed again.
  void SetTimer();
  void StopCount();

  void Awake() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  [[nodiscard]] int digit() const { return mCounter.mTm; }
  [[nodiscard]] bool playing() const { return mPlay; }

 private:
  FadingCount mCounter;
  bool mPlay = true;
};

}  // namespace brisko
