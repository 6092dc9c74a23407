#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace brisko {

class AppWindow;
class Engine;
class GlRenderer;
class MixerAudioBackend;
class SdlInputFeed;
class UiInputModule;

// A game played in a window: the SDL window and OpenGL renderer, SDL_mixer
// sound, mouse, touch and keys, paced at 60 frames a second. Open it before
// the first scene loads (sound players take their voices when they wake),
// then Run.
//
// With a screenshot path it renders through whatever video driver SDL has
// (SDL_VIDEODRIVER=offscreen with Mesa renders without a display), feeds
// the engine exact 1/60 s frames so the picture is reproducible, saves the
// last frame and returns. Only the last few frames are drawn.
class WindowSession {
 public:
  struct Options {
    int width = 540;  // portrait, phone-shaped
    int height = 960;
    std::filesystem::path screenshot;  // empty: play until the window closes
    int frames = 0;                    // screenshot: frames to render (0: use seconds)
    double seconds = 0;                // screenshot: game seconds to render
    bool sound = true;
    bool vsync = true;  // off: frames as fast as they can be drawn (always off for screenshots)
  };
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // A screenshot run draws this many frames before the one it saves.
  static constexpr int kDrawnScreenshotFrames = 2;

  // Nullptr and a reason when no window (or no OpenGL 3.3) can be had.
  static std::unique_ptr<WindowSession> Open(Engine& engine, const Options& options, std::string* error);
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Runs to the end; returns the process exit code. Shuts the engine down.
  int Run();
  // With a screenshot path: the frames, the picture saved; the scene stays
  // loaded for the caller to look at. Returns the exit code Run would.
  int RunScreenshot();
  // Called before each frame with its number (from 0), after the window's
  // own events are queued: a scripted player (an autopilot) goes here.
  void SetBeforeFrame(std::function<void(std::int64_t)> hook) { mBeforeFrame = std::move(hook); }
  // One frame: events, the engine's frame of `seconds`, the picture shown.
  // False once the player closed the window.
  bool Step(float seconds);

  [[nodiscard]] AppWindow& window() { return *mWindow; }
  [[nodiscard]] GlRenderer& renderer() { return *mRenderer; }
  // The sound output, or nullptr when the session plays silently.
  [[nodiscard]] MixerAudioBackend* audio() const { return mAudio; }

 private:
  WindowSession(Engine& engine, Options options);
  int RunInteractive();
  void SetPaused(bool paused);

  Engine& mEngine;
  Options mOptions;
  std::unique_ptr<AppWindow> mWindow;
  std::unique_ptr<GlRenderer> mRenderer;
  std::unique_ptr<SdlInputFeed> mInput;
  std::unique_ptr<UiInputModule> mUiInput;
  MixerAudioBackend* mAudio = nullptr;  // owned by AudioBackend once installed
  bool mRunning = false;                // fully opened: the engine has our modules
  bool mPaused = false;
  std::function<void(std::int64_t)> mBeforeFrame;
  std::int64_t mFrame = 0;
};

}  // namespace brisko
