/*
 * Keeps the current back end and, apart from it, the last wish, which keepingScreenOn reports
 * without asking the back end.
 */
#include "engine/device/ScreenSleep.h"

namespace brisko {

namespace {
struct SleepState {
  std::unique_ptr<ScreenSleepBackend> backend = std::make_unique<RecordingScreenSleep>();
  bool keepOn = false;
};
SleepState& State() {
  static SleepState state;
  return state;
}
}  // namespace

void ScreenSleep::KeepScreenOn(bool keepOn) {
  State().keepOn = keepOn;
  State().backend->SetKeepScreenOn(keepOn);
}

bool ScreenSleep::keepingScreenOn() { return State().keepOn; }

void ScreenSleep::Install(std::unique_ptr<ScreenSleepBackend> backend) {
  State().backend = backend ? std::move(backend) : std::make_unique<RecordingScreenSleep>();
  // A new back end knows nothing of earlier calls, so it is told the wish at once.
  State().backend->SetKeepScreenOn(State().keepOn);
}

}  // namespace brisko
