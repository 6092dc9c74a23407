#include "app/WindowRun.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <thread>

#include <SDL2/SDL.h>
#include <CLI/CLI.hpp>

#include "app/ArrivalFades.h"
#include "app/LeaveCover.h"
#include "app/RunnerHeadless.h"
#include "app/UiReport.h"
#include "app/autopilot/AutopilotSeat.h"
#include "app/autopilot/ScriptedPresses.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/desktop/window/AppWindow.h"
#include "engine/render/Screen.h"
#include "game/common/kit/LoadProgress.h"
#include "game/common/kit/SoundBank.h"
#include "game/runner/scene/WheelArt.h"

namespace brisko {

namespace {

// Two to five digits a side keep stoi from overflowing; the range test then refuses sizes such as
// 99999x960. Both outputs are already written when that test fails, so callers must heed the
// result.
bool ParseSize(const std::string& text, int& width, int& height) {
  static const std::regex kSize(R"((\d{2,5})[xX](\d{2,5}))");
  std::smatch m;
  if (!std::regex_match(text, m, kSize)) return false;
  width = std::stoi(m[1]);
  height = std::stoi(m[2]);
  return width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
}

}  // namespace

void AddWindowOptions(CLI::App& cli, WindowCommandLine& options) {
  cli.add_option("--window", options.size, "Window size WxH (default 540x960, portrait)")
      ->check([](const std::string& text) {
        int w = 0, h = 0;
        return ParseSize(text, w, h) ? std::string() : std::string("expected WxH, 64 to 8192 pixels each, e.g. 540x960");
      });
  cli.add_option("--screenshot", options.screenshot,
                 "Render without a display (SDL's offscreen driver), save the last frame as PNG and exit; "
                 "with --frames N or --seconds T");
  cli.add_option("--ui-report", options.uiReport,
                 "Window: write a JSON line to FILE whenever what can be pressed changes (object paths and "
                 "window positions), for scripts that play the window from outside");
  cli.add_option("--press", options.presses,
                 "Window or screenshot: press the widget at this object path (\"Canvas/Panelpaly/PlayButton\") once "
                 "it can be pressed; repeat for presses in order");
}

int RunInWindow(Engine& engine, int scene, const WindowCommandLine& options, int frames, double seconds, bool autoplay,
                bool review, const std::function<void()>& beforeFirstScene) {
  WindowSession::Options session;
  if (!options.size.empty()) ParseSize(options.size, session.width, session.height);
  if (!options.screenshot.empty()) {
    // Headless rendering through Mesa unless the caller chose a driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    session.screenshot = options.screenshot;
    session.sound = false;  // headless runs are silent
    session.frames = frames;
    session.seconds = seconds;
    if (frames <= 0 && seconds <= 0) session.frames = 1;
  }
  std::string error;
  auto window = WindowSession::Open(engine, session, &error);
  if (!window) {
    std::fprintf(stderr, "brisko: %s\n", error.c_str());
    return 2;
  }
  std::unique_ptr<UiReport> report;
  if (!options.uiReport.empty()) {
    SDL_Window* sdl = window->window().sdl();
    report = std::make_unique<UiReport>(options.uiReport, options.started, [sdl](Vector2 pixel) {
      int w = 1, h = 1;
      SDL_GetWindowSize(sdl, &w, &h);
      const float sx = static_cast<float>(w) / static_cast<float>(std::max(Screen::width, 1));
      const float sy = static_cast<float>(h) / static_cast<float>(std::max(Screen::height, 1));
      return Vector2(pixel.x * sx, static_cast<float>(h) - pixel.y * sy);
    });
    if (!report->open()) {
      std::fprintf(stderr, "brisko: cannot write the UI report %s\n", options.uiReport.c_str());
      return 2;
    }
    engine.AddModule(*report);
  }
  // The autopilot plays as the headless runner does: no tutorial, and in
  // review mode when asked (screenshots are, to look the same every time).
  if (autoplay) PrepareRunnerHeadless(review);
  // The sounds and the wheel's pictures are synthesised once a process, on
  // first use; a thread makes them while the first scene plays (the start-up
  // scene's second of hand-over), so no later scene build waits for them.
  LoadProgress::Expect(2);
  std::jthread sharedAssets([] {
    (void)SoundBank::Shared();
    LoadProgress::PartDone();
    WheelArt::PaintAll();
    LoadProgress::PartDone();
  });
  if (beforeFirstScene) beforeFirstScene();
  // A player's window fades the old screen out before the next scene and
  // the new one in; a screenshot run hands over at once and shows each scene
  // whole, as headless runs and tests do.
  ArrivalFades fades;
  const bool played = options.screenshot.empty();
  if (played) {
    engine.scenes().SetLeave(LeaveCover::kSeconds, &LeaveCover::CoverLeaving);
    engine.AddModule(fades);
  }
  engine.scenes().LoadNow(scene);
  AutopilotSeat pilot;
  std::optional<ScriptedPresses> presses;
  Scene* active = engine.scenes().active();
  if (autoplay && active != nullptr) {
    // Seated anew with each scene: the player may leave the run from the window.
    pilot.Seat(*active);
    engine.AddModule(pilot);
    window->SetBeforeFrame([&pilot](std::int64_t frame) { pilot.Frame(frame); });
  } else if (!options.presses.empty()) {
    presses.emplace(options.presses);
    window->SetBeforeFrame([&presses, &engine](std::int64_t) {
      if (Scene* shown = engine.scenes().active()) presses->Frame(*shown);
    });
  }
  const int code = window->Run();
  if (autoplay && active != nullptr) engine.RemoveModule(pilot);
  if (report) engine.RemoveModule(*report);
  if (played) engine.RemoveModule(fades);
  return code;
}

}  // namespace brisko
