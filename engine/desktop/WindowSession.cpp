#include "engine/desktop/WindowSession.h"

#include "engine/desktop/text/FontLibrary.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/desktop/audio/MixerAudioBackend.h"
#include "engine/desktop/gl/GlRenderer.h"
#include "engine/desktop/input/SdlInputFeed.h"
#include "engine/desktop/window/AppWindow.h"
#include "engine/desktop/window/SdlScreenSleep.h"
#include "engine/device/ScreenSleep.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/UiSystem.h"

namespace brisko {

WindowSession::WindowSession(Engine& engine, Options options) : mEngine(engine), mOptions(std::move(options)) {}

std::unique_ptr<WindowSession> WindowSession::Open(Engine& engine, const Options& options, std::string* error) {
  // Without its fonts the game would show no text at all.
  if (const std::string missing = FontLibrary::MissingFont(); !missing.empty()) {
    if (error) *error = missing;
    return nullptr;
  }
  std::unique_ptr<WindowSession> session(new WindowSession(engine, options));
  AppWindow::Options windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  // Screenshots are made frame by frame as fast as the machine goes.
  windowOptions.vsync = options.vsync && options.screenshot.empty();
  session->mWindow = AppWindow::Open(windowOptions, error);
  if (!session->mWindow) return nullptr;
  // Scenes loaded from now on lay out for the window's real size.
  session->mWindow->DrawableSize(Screen::width, Screen::height);
  session->mRenderer = std::make_unique<GlRenderer>(*session->mWindow);
  if (!session->mRenderer->valid()) {
    if (error) *error = "the OpenGL shaders did not build (see the log)";
    return nullptr;
  }
  session->mInput = std::make_unique<SdlInputFeed>(session->mWindow->sdl());
  session->mUiInput = std::make_unique<UiInputModule>();

  if (options.sound) {
    std::string audioError;
    if (auto audio = MixerAudioBackend::Open(&audioError)) {
      session->mAudio = audio.get();
      AudioBackend::Install(std::move(audio));
    } else {
      LogWarn("playing without sound: " + audioError);
    }
  }
  engine.AddModule(*session->mUiInput);
  engine.AddModule(*session->mRenderer);
  ScreenSleep::Install(std::make_unique<SdlScreenSleep>());
  session->mRunning = true;
  return session;
}

WindowSession::~WindowSession() {
  if (mRunning) {
    // Players keep a pointer to the sound output: they go with the scene first.
    mEngine.Shutdown();
    mEngine.RemoveModule(*mRenderer);
    mEngine.RemoveModule(*mUiInput);
    if (mAudio != nullptr) AudioBackend::Install(std::make_unique<SilentAudioBackend>());
    ScreenSleep::Install(nullptr);
  }
  mRenderer.reset();
  mWindow.reset();
  Screen::Reset();
}

void WindowSession::SetPaused(bool paused) {
  if (paused == mPaused) return;
  mPaused = paused;
  if (mAudio != nullptr) mAudio->SetSuspended(paused);
  mEngine.SetApplicationPaused(paused);
}

bool WindowSession::Step(float seconds) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) open = false;
    // A screenshot run renders every frame it was asked for, focused or not.
    if (event.type == SDL_WINDOWEVENT && mOptions.screenshot.empty()) {
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
        default: break;
      }
    }
    mInput->Handle(event);
  }
  if (!open) return false;
  if (mPaused) return true;  // a backgrounded app runs no frames
  // The layout of this frame already sees a resize that just happened.
  mWindow->DrawableSize(Screen::width, Screen::height);
  const Scene* scene = SceneManager::ActiveScene();
  const UiSystem* ui = scene != nullptr ? scene->FindSystem<UiSystem>() : nullptr;
  mInput->BeforeFrame(ui != nullptr && ui->focusedField() != nullptr);
  if (mBeforeFrame) mBeforeFrame(mFrame);
  ++mFrame;
  mEngine.Frame(seconds);
  mWindow->Present();
  return true;
}

int WindowSession::Run() {
  const int code = mOptions.screenshot.empty() ? RunInteractive() : RunScreenshot();
  mEngine.Shutdown();
  return code;
}

int WindowSession::RunScreenshot() {
  int frames = mOptions.frames;
  if (frames <= 0) frames = static_cast<int>(std::lround(mOptions.seconds / kFrameSeconds));
  frames = std::max(frames, 1);
  // Nothing a frame shows depends on the frames drawn before it, so only the
  // last few are drawn: a picture at 45 s costs the game's steps, not 2,700
  // frames of software rendering.
  for (int i = 0; i < frames - 1 && !Engine::quitRequested(); ++i) {
    mRenderer->SetDrawing(i >= frames - 1 - kDrawnScreenshotFrames);
    if (!Step(static_cast<float>(kFrameSeconds))) return 0;
  }
  mRenderer->SetDrawing(true);
  // The last frame is drawn and read back before it is shown.
  ScreenCapture::CaptureScreenshot(std::filesystem::absolute(mOptions.screenshot));
  const std::uint64_t before = ScreenCapture::writtenCount();
  Step(static_cast<float>(kFrameSeconds));
  if (ScreenCapture::writtenCount() == before) {
    LogError("the screenshot was not written: " + mOptions.screenshot.string());
    return 1;
  }
  return 0;
}

int WindowSession::RunInteractive() {
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const auto now = [frequency] {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(frequency);
  };
  double last = now();
  double nextFrame = last;
  while (!Engine::quitRequested()) {
    const double t = now();
    // Long stalls (a dragged window, a debugger) count as one long frame;
    // the engine caps what the game clock takes from it.
    const float dt = static_cast<float>(std::min(t - last, 0.25));
    last = t;
    if (!Step(dt)) break;
    if (mPaused) {
      SDL_WaitEventTimeout(nullptr, 100);
      last = nextFrame = now();
      continue;
    }
    if (mWindow->vsync()) continue;  // the 60 Hz display paces the swap
    // 60 frames a second: sleep most of the wait, spin the last millisecond.
    nextFrame += kFrameSeconds;
    double remaining = nextFrame - now();
    if (remaining < -kFrameSeconds) nextFrame = now();  // fell behind: do not race to catch up
    while ((remaining = nextFrame - now()) > 0) {
      if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000));
    }
  }
  return 0;
}

}  // namespace brisko
