#pragma once

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace brisko {

// The frame loop. Each frame, in this order:
//   1. the modules' BeginFrame (input arrives);
//   2. pending Starts;
//   3. the scaled frame time goes into the accumulator and whole fixed steps
//      run from it (FixedUpdate, then contacts), at most kMaxStepsPerFrame;
//   4. Update, then waiting tasks resume, then LateUpdate;
//   5. the modules render, then their EndOfFrame (screen capture, flushes);
//   6. deferred destruction, then a scene load asked for during the frame.
// The time scale multiplies the time fed to the accumulator; the fixed step
// itself never changes, so a run replays exactly from its frame times.
class Engine {
 public:
  static constexpr int kMaxStepsPerFrame = 8;
  static constexpr float kMaxScaledFrameTime = 1.0f / 3.0f;

  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  [[nodiscard]] SceneManager& scenes() { return mScenes; }
  void AddModule(EngineModule& module);
  void RemoveModule(EngineModule& module);

  void Frame(float realDeltaSeconds);
  // The app was sent to the background (true) or came back (false).
  void SetApplicationPaused(bool paused);
  [[nodiscard]] bool applicationPaused() const { return mPaused; }
  // Unloads the scene and tells the modules the app is closing.
  void Shutdown();

  // Application quit: game code asks, the host loop honours it.
  static void Quit() { sQuitRequested = true; }
  [[nodiscard]] static bool quitRequested() { return sQuitRequested; }

 private:
  SceneManager mScenes;
  std::vector<EngineModule*> mModules;
  double mAccumulator = 0.0;
  bool mPaused = false;
  bool mShutDown = false;
  static inline bool sQuitRequested = false;
};

}  // namespace brisko
