#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

namespace brisko {

// For scripts that play a real window from outside (xdotool) and for the
// start-up benchmark: whenever what a player can press changes, writes one
// JSON line with the seconds since the program started, the scene, and
// every widget that would take a press at its centre now, by object path,
// with that centre in window coordinates (x right, y down):
//
//   {"t":1.512,"frame":92,"scene":1,"pressable":[{"path":"Canvas/PanelLanguage/ContinueButton",
//     "x":270,"y":742,"fades":true}, ...]}
//
// "fades" marks a button that fades in before it takes presses; "drag" a
// picture that is dragged rather than pressed (the wheel's key, into its lock).
//
// The desktop game appends the lines to a file; the browser build hands
// them to its page (app/web/UiReportOnPage.h).
class UiReport : public EngineModule {
 public:
  using Clock = std::chrono::steady_clock;
  // Screen pixels (y up) to window coordinates (y down).
  using ToWindow = std::function<Vector2(Vector2)>;
  // Takes each line, without its newline.
  using Sink = std::function<void(const std::string& line)>;

  UiReport(const std::filesystem::path& file, Clock::time_point programStart, ToWindow toWindow);
  UiReport(Sink sink, Clock::time_point programStart, ToWindow toWindow);
  [[nodiscard]] bool open() const { return mOpen; }

  void EndOfFrame(Scene& scene) override;

 private:
  Sink mSink;
  bool mOpen = true;
  Clock::time_point mStart;
  ToWindow mToWindow;
  std::string mLast;
  std::int64_t mFrame = 0;
};

}  // namespace brisko
