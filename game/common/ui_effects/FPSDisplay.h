#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Label;

// A development aid: every `updateInterval` seconds of real time, shows the
// average frame rate over that interval as "60.00 FPS".
class FPSDisplay : public Component {
 public:
  Label* label = nullptr;  // default: the object's own
  float updateInterval = 0.5f;

  void Awake() override;
  void Update() override;

 private:
  float mAccumulated = 0;
  int mFrames = 0;
  float mTimeLeft = 0;
};

}  // namespace brisko
