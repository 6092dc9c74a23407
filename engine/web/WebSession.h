#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace brisko {

class AppWindow;
class AudioBackend;
class Engine;
class GlRenderer;
class HtmlInputFeed;
class OpenAlAudioBackend;
class UiInputModule;

// The game played in a browser page: the canvas and its WebGL 2 renderer
// (the desktop's GlRenderer), touches, mouse and keys from the page, sound
// once the player first touches it (browsers start audio only then), and the
// frames run by the browser's own loop (emscripten_set_main_loop): nothing
// on this path blocks. A hidden page pauses the game, as a backgrounded app.
class WebSession {
 public:
  // Nullptr and a reason when the page has no WebGL 2.
  static std::unique_ptr<WebSession> Open(Engine& engine, std::string* error);
  ~WebSession();
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  // Hands the frames to the browser and returns; the session then lives
  // as long as the page.
  void Start();
  // Called before each frame, after the page's events are queued.
  void SetBeforeFrame(std::function<void()> hook) { mBeforeFrame = std::move(hook); }
  // Called once the game asked to quit and its frames stopped (after the
  // engine's shutdown, which saves what it holds).
  void SetOnEnded(std::function<void()> hook) { mOnEnded = std::move(hook); }
  void SetPaused(bool paused);
  // Sound, from the first touch or key on: browsers refuse audio before one.
  void StartSound();

  [[nodiscard]] GlRenderer& renderer() { return *mRenderer; }

 private:
  explicit WebSession(Engine& engine);
  static void RunFrame(void* session);
  void Step();

  Engine& mEngine;
  std::unique_ptr<AppWindow> mWindow;
  std::unique_ptr<GlRenderer> mRenderer;
  std::unique_ptr<HtmlInputFeed> mInput;
  std::unique_ptr<UiInputModule> mUiInput;
  OpenAlAudioBackend* mAudio = nullptr;  // owned by AudioBackend once installed
  std::function<void()> mBeforeFrame;
  std::function<void()> mOnEnded;
  double mLast = 0;
  bool mPaused = false;
  bool mSoundStarted = false;
};

}  // namespace brisko
