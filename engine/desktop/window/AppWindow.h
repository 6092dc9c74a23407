#pragma once

#include <memory>
#include <string>

#include "engine/desktop/gl/ShaderProgram.h"

struct SDL_Window;

namespace brisko {

// The game's SDL window with its OpenGL context: 3.3 core on the desktop,
// ES 3.0 on a phone. With SDL_VIDEODRIVER=offscreen it renders through Mesa
// without a display, which is how screenshots are made in CI.
class AppWindow {
 public:
  struct Options {
    int width = 540;  // phone-shaped (portrait) by default
    int height = 960;
    std::string title = "Telquor Brisko";
    bool vsync = true;
  };

  // Nullptr and a reason in `error` when there is no video device or no GL 3.3.
  static std::unique_ptr<AppWindow> Open(const Options& options, std::string* error);

  AppWindow(const AppWindow&) = delete;
  AppWindow& operator=(const AppWindow&) = delete;
  ~AppWindow();

  [[nodiscard]] SDL_Window* sdl() const { return mWindow; }
  [[nodiscard]] GlslDialect dialect() const { return mDialect; }
  // Size of the framebuffer in pixels (differs from the window size on high-DPI screens).
  void DrawableSize(int& width, int& height) const;
  void Resize(int width, int height);
  // True when the swap waits for a 60 Hz display's refresh (so no extra pacing is needed).
  [[nodiscard]] bool vsync() const { return mVsync; }
  void Present();

 private:
  AppWindow() = default;

  SDL_Window* mWindow = nullptr;
  void* mContext = nullptr;
  GlslDialect mDialect = GlslDialect::kDesktop330;
  bool mVsync = false;
};

}  // namespace brisko
