#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/desktop/WindowSession.h"

namespace CLI {
class App;
}

namespace brisko {

class Engine;

// The window half of the command line: --window WxH, --screenshot FILE,
// --ui-report FILE and --press PATH.
struct WindowCommandLine {
  std::string size;                  // "WxH"; empty: phone-shaped portrait
  std::string screenshot;            // render headless, save the last frame here, exit
  std::string uiReport;              // write what can be pressed, and where, to this file (app/UiReport.h)
  std::vector<std::string> presses;  // widgets pressed in order, by object path (app/autopilot/ScriptedPresses.h)
  // When the program started, for the report's times.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

void AddWindowOptions(CLI::App& cli, WindowCommandLine& options);

// Opens the window, loads `scene`, and plays until the window closes, or,
// with a screenshot, renders `frames` frames (or `seconds` of game time)
// and saves the last. With `autoplay` the runner's autopilot plays (for
// pictures of a run in progress). `beforeFirstScene` runs once the window is
// open, before the scene loads. Returns the process exit code.
int RunInWindow(Engine& engine, int scene, const WindowCommandLine& options, int frames, double seconds, bool autoplay,
                bool review, const std::function<void()>& beforeFirstScene = {});

}  // namespace brisko
