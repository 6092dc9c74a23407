#pragma once

#include <chrono>

#include "engine/core/EngineModule.h"
#include "engine/prefs/GamePrefs.h"

namespace brisko {

// Makes the preference store durable at the moments the game relies on:
// a scene change, the app going to the background, exit, and a couple of
// seconds after any change.
class PrefsFlushing : public EngineModule {
 public:
  void OnSceneUnloading(Scene&) override { GamePrefs().Flush(); }
  void OnApplicationPause(bool paused) override {
    if (paused) GamePrefs().Flush();
  }
  void OnShutdown() override { GamePrefs().Flush(); }
  void EndOfFrame(Scene&) override { GamePrefs().Tick(std::chrono::steady_clock::now()); }
};

}  // namespace brisko
