#pragma once

#include <chrono>

#include "platform/core/EngineModule.h"
#include "platform/prefs/PlayerPrefs.h"

namespace brisko {

// Makes the preference store durable at the moments the game relies on:
// a scene change, the app going to the background, exit, and a couple of
// seconds after any change.
class PrefsFlushing : public EngineModule {
 public:
  void OnSceneUnloading(Scene&) override { PlayerPrefs().Flush(); }
  void OnApplicationPause(bool paused) override {
    if (paused) PlayerPrefs().Flush();
  }
  void OnShutdown() override { PlayerPrefs().Flush(); }
  void EndOfFrame(Scene&) override { PlayerPrefs().Tick(std::chrono::steady_clock::now()); }
};

}  // namespace brisko
