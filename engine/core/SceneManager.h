#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace brisko {

class EngineModule;

// Scenes are loaded by index from registered builders. A load asked for
// during a frame happens at the end of that frame; the previous scene is
// destroyed first, with every task still waiting in it.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  void Register(int buildIndex, std::string name, Builder builder);
  [[nodiscard]] bool HasScene(int buildIndex) const;

  // Game code: ask for a scene. Returns false (and logs) for an unknown index.
  static bool LoadScene(int buildIndex);
  // The scene now showing, or nullptr before the first load.
  [[nodiscard]] static Scene* ActiveScene();

  bool RequestLoad(int buildIndex);
  // Loads at once; used at start-up and by the frame loop.
  bool LoadNow(int buildIndex);
  bool ApplyPendingLoad();
  [[nodiscard]] Scene* active() const { return mActive.get(); }
  void UnloadActive();

  void SetModules(const std::vector<EngineModule*>* modules) { mModules = modules; }

  // A window's hand-over between scenes: a load the game asks for waits
  // `seconds` on the real clock while the old scene goes on under what
  // `onLeaving` puts over it; a hook that returns false lets that load go
  // at once. None by default (headless runs and tests load at the frame's end).
  void SetLeave(float seconds, std::function<bool(Scene&)> onLeaving);

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    Builder builder;
  };
  const Entry* FindEntry(int buildIndex) const;

  std::vector<Entry> mEntries;
  std::unique_ptr<Scene> mActive;
  int mPendingIndex = -1;
  float mLeaveSeconds = 0;
  float mLeaveLeft = 0;  // of the load asked for
  bool mLeaveJustAsked = false;
  std::function<bool(Scene&)> mOnLeaving;
  const std::vector<EngineModule*>* mModules = nullptr;
};

}  // namespace brisko
