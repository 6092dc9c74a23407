#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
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
class UiReport : public EngineModule {
 public:
  using Clock = std::chrono::steady_clock;
  // Screen pixels (y up) to window coordinates (y down).
  using ToWindow = std::function<Vector2(Vector2)>;

  UiReport(const std::filesystem::path& file, Clock::time_point programStart, ToWindow toWindow);
  [[nodiscard]] bool open() const { return static_cast<bool>(mOut); }

  void EndOfFrame(Scene& scene) override;

 private:
  std::ofstream mOut;
  Clock::time_point mStart;
  ToWindow mToWindow;
  std::string mLast;
  std::int64_t mFrame = 0;
};

}  // namespace brisko
