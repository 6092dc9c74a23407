#pragma once

#include "engine/device/ScreenSleep.h"

namespace brisko {

// The desktop's screen saver stands for the phone's screen sleep: allowed
// unless the game asks to keep the screen on.
class SdlScreenSleep : public ScreenSleepBackend {
 public:
  void SetKeepScreenOn(bool keepOn) override;
};

}  // namespace brisko
