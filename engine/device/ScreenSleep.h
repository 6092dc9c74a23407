#pragma once

#include <memory>

namespace brisko {

class ScreenSleepBackend {
 public:
  virtual ~ScreenSleepBackend() = default;
  virtual void SetKeepScreenOn(bool keepOn) = 0;
};

// Remembers the wish: headless runs and tests.
class RecordingScreenSleep : public ScreenSleepBackend {
 public:
  void SetKeepScreenOn(bool keepOn) override { mKeepOn = keepOn; }
  [[nodiscard]] bool keepOn() const { return mKeepOn; }

 private:
  bool mKeepOn = false;
};

// Whether the screen may dim and sleep while nobody touches it. The AR
// games keep it on: the player watches the marker, not the screen.
class ScreenSleep {
 public:
  static void KeepScreenOn(bool keepOn);
  [[nodiscard]] static bool keepingScreenOn();
  // nullptr puts back the recording one. The wish carries over to the new
  // back end.
  static void Install(std::unique_ptr<ScreenSleepBackend> backend);
};

}  // namespace brisko
