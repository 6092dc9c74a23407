/*
 * Opens an SDL window with an OpenGL context and takes both down again. The order in Open matters:
 * the video subsystem, the context attributes, the window, the context and last the swap interval,
 * each resting on the steps before it. Once the AppWindow object exists, its destructor undoes
 * whatever was reached, so later failures simply return.
 */
#include "engine/desktop/window/AppWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

#include "engine/desktop/gl/GlApi.h"
#include "engine/log/Log.h"

namespace brisko {

namespace {

// SDL applies these attributes when it creates the window and the context, so they must be set
// before SDL_CreateWindow; later changes would not reach an existing context.
void SetContextAttributes(GlslDialect dialect) {
  if (dialect == GlslDialect::kEs300) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<AppWindow> AppWindow::Open(const Options& options, std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error) *error = std::string("no video device: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to a driver that shows nothing; a
  // window nobody can see is only right when the caller chose that driver.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // A variable that is set counts as the caller's choice, whatever its value.
  if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    // There is no AppWindow yet whose destructor could do this.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "no display: use --headless or SDL_VIDEODRIVER=offscreen";
    return nullptr;
  }
  // The private constructor is out of make_unique's reach. From here on each early return gives
  // the video subsystem back through the destructor.
  std::unique_ptr<AppWindow> window(new AppWindow());
#if defined(__ANDROID__)
  window->mDialect = GlslDialect::kEs300;
#endif
  SetContextAttributes(window->mDialect);
  window->mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window->mWindow == nullptr) {
    if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  window->mContext = SDL_GL_CreateContext(window->mWindow);
  if (window->mContext == nullptr) {
    if (error) *error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  // The swap paces the frames only where the display runs at 60 Hz; on any
  // other display the game paces itself.
  SDL_DisplayMode mode;
  // The rate is a whole number, so a 59.94 Hz display may report 59. An unspecified rate is 0 and
  // counts as not 60 Hz.
  const bool sixtyHertz = SDL_GetWindowDisplayMode(window->mWindow, &mode) == 0 && mode.refresh_rate >= 59 &&
                          mode.refresh_rate <= 61;
  // True only if the interval was wanted, the display fits and the driver accepted it; callers
  // rely on this to skip their own pacing.
  window->mVsync = options.vsync && sixtyHertz && SDL_GL_SetSwapInterval(1) == 0;
  // Set explicitly because the driver's default may be to wait, which would come on top of the
  // game's pacing.
  if (!window->mVsync) SDL_GL_SetSwapInterval(0);
  // glGetString needs a current context; SDL_GL_CreateContext has just made this one current.
  LogInfo(std::string("OpenGL: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
          reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return window;
}

// The context goes before the window it was made for. Either may be null when Open failed halfway.
AppWindow::~AppWindow() {
  if (mContext != nullptr) SDL_GL_DeleteContext(mContext);
  if (mWindow != nullptr) SDL_DestroyWindow(mWindow);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void AppWindow::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(mWindow, &width, &height); }

void AppWindow::Resize(int width, int height) { SDL_SetWindowSize(mWindow, width, height); }

void AppWindow::Present() { SDL_GL_SwapWindow(mWindow); }

}  // namespace brisko
