/*
 * Runs the engine in a browser page. Open creates the window, renderer, input and audio and plugs
 * the modules into the engine; Start hands RunFrame to the browser, which then calls Step for each
 * frame. Page visibility pauses the engine, and the first gesture starts the sound. Each Step
 * refreshes the screen size and input before the engine's frame.
 */
#include "engine/web/WebSession.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/desktop/gl/GlRenderer.h"
#include "engine/desktop/window/AppWindow.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiInputModule.h"
#include "engine/ui/UiSystem.h"
#include "engine/web/audio/OpenAlAudioBackend.h"
#include "engine/web/input/HtmlInputFeed.h"
#include "engine/web/window/CanvasSize.h"

namespace brisko {

namespace {

EM_BOOL OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* e, void* data) {
  // `data` is the session given at registration, so it must be alive whenever the browser calls.
  static_cast<WebSession*>(data)->SetPaused(e->hidden != 0);
  return EM_FALSE;
}

}  // namespace

WebSession::WebSession(Engine& engine) : mEngine(engine) {}

std::unique_ptr<WebSession> WebSession::Open(Engine& engine, std::string* error) {
  std::unique_ptr<WebSession> session(new WebSession(engine));
  session->mWindow = AppWindow::Open({}, error);
  if (!session->mWindow) return nullptr;
  // Filled in before the renderer is built and before any scene can read the screen size.
  session->mWindow->DrawableSize(Screen::width, Screen::height);
  session->mRenderer = std::make_unique<GlRenderer>(*session->mWindow);
  if (!session->mRenderer->valid()) {
    if (error) *error = "the WebGL shaders did not build (see the log)";
    return nullptr;
  }
  session->mInput = std::make_unique<HtmlInputFeed>();
  session->mUiInput = std::make_unique<UiInputModule>();
  // Silent until the first touch, but installed before the first scene: players take their voices when they wake.
  auto audio = std::make_unique<OpenAlAudioBackend>();
  // Ownership moves to AudioBackend on the next line; this plain pointer is kept so that
  // StartSound can unlock the backend later.
  session->mAudio = audio.get();
  AudioBackend::Install(std::move(audio));
  engine.AddModule(*session->mUiInput);
  engine.AddModule(*session->mRenderer);
  WebSession* self = session.get();
  emscripten_set_visibilitychange_callback(self, EM_FALSE, OnVisibility);
  session->mInput->SetOnGesture([self] { self->StartSound(); });
  return session;
}

WebSession::~WebSession() {
  mEngine.Shutdown();
  mEngine.RemoveModule(*mRenderer);
  mEngine.RemoveModule(*mUiInput);
  Screen::Reset();
}

void WebSession::StartSound() {
  if (mSoundStarted) return;
  // Set before the attempt, so a failed unlock is not tried again and the warning appears once.
  mSoundStarted = true;
  std::string error;
  if (mAudio != nullptr && mAudio->Unlock(&error)) {
    LogInfo("sound: started on the first touch");
  } else {
    LogWarn("playing without sound: " + error);
  }
}

void WebSession::SetPaused(bool paused) {
  // Repeated visibility events with the same state stop here, so the engine is told only of
  // changes.
  if (paused == mPaused) return;
  mPaused = paused;
  mEngine.SetApplicationPaused(paused);
}

void WebSession::Start() {
  // Gives the first Step a starting time to measure from.
  mLast = emscripten_get_now();
  // 0 frames a second: the browser's own pace (requestAnimationFrame).
  emscripten_set_main_loop_arg(RunFrame, this, 0, false);
}

void WebSession::RunFrame(void* session) { static_cast<WebSession*>(session)->Step(); }

void WebSession::Step() {
  // The clock is in milliseconds: 16 ms gives 0.016, while a stall of 3 seconds gives 0.25.
  const double now = emscripten_get_now();
  // A long stall (a hidden tab) counts as one long frame; the engine caps it.
  const float dt = static_cast<float>(std::min((now - mLast) / 1000.0, 0.25));
  // Updated even while paused, so the time spent paused is not added to the first frame
  // afterwards.
  mLast = now;
  // A page cannot close itself: the game ends as on the desktop, its frames stop.
  if (Engine::quitRequested()) {
    emscripten_cancel_main_loop();
    mEngine.Shutdown();
    if (mOnEnded) mOnEnded();
    return;
  }
  // Tested after the quit request, so a paused game can still end.
  if (mPaused) return;
  FollowCssSize();
  // The size must be current before the engine's frame, where UiInputModule compares it with the
  // last layout.
  mWindow->DrawableSize(Screen::width, Screen::height);
  const Scene* scene = SceneManager::ActiveScene();
  const UiSystem* ui = scene != nullptr ? scene->FindSystem<UiSystem>() : nullptr;
  // Tells the feed whether a text field has the focus, as the previous frame left it.
  mInput->BeforeFrame(ui != nullptr && ui->focusedField() != nullptr);
  if (mBeforeFrame) mBeforeFrame();
  mEngine.Frame(dt);
}

}  // namespace brisko
