#pragma once

#include "engine/core/EngineModule.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/web/device/WebDevice.h"

namespace brisko {

// Writes the browser's data folder back to IndexedDB after the game saved:
// once the preference store's changes are flushed (PrefsFlushing runs
// first), and at the moments other files (pictures, the analytics log) are
// written: a scene change, the page going to the background, the game's end.
class StorageSyncing : public EngineModule {
 public:
  void OnSceneUnloading(Scene&) override { browser_storage::Sync(); }
  void OnApplicationPause(bool paused) override {
    if (paused) browser_storage::Sync();
  }
  void OnShutdown() override { browser_storage::Sync(); }
  void EndOfFrame(Scene&) override {
    const bool unsaved = GamePrefs().HasUnsavedChanges();
    if (mUnsaved && !unsaved) browser_storage::Sync();
    mUnsaved = unsaved;
  }

 private:
  bool mUnsaved = false;
};

}  // namespace brisko
