#pragma once

#include <string>

#include "frontend/WindowSession.h"

namespace CLI {
class App;
}

namespace brisko {

class Engine;

// The window half of the command line: --window WxH and --screenshot FILE.
struct WindowCommandLine {
  std::string size;        // "WxH"; empty: phone-shaped portrait
  std::string screenshot;  // render headless, save the last frame here, exit
};

void AddWindowOptions(CLI::App& cli, WindowCommandLine& options);

// Opens the window, loads `scene`, and plays until the window closes, or,
// with a screenshot, renders `frames` frames (or `seconds` of game time)
// and saves the last. With `autoplay` the runner's autopilot plays (for
// pictures of a run in progress). Returns the process exit code.
int RunInWindow(Engine& engine, int scene, const WindowCommandLine& options, int frames, double seconds,
                bool autoplay, bool review);

}  // namespace brisko
