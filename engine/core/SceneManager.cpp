/*
 * Keeps a table of scene builders and swaps the active scene in a fixed order. RequestLoad only
 * records an index and may start a timed leave; ApplyPendingLoad counts that down and then calls
 * LoadNow. LoadNow unloads the old scene, runs the per-scene resets, builds the new one, wakes it
 * and tells the modules.
 */
#include "engine/core/SceneManager.h"

#include <string>
#include <utility>

#include "engine/core/EngineModule.h"
#include "engine/core/PerSceneState.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace brisko {
namespace {
SceneManager* gCurrent = nullptr;
}

SceneManager::SceneManager() { gCurrent = this; }

SceneManager::~SceneManager() {
  UnloadActive();
  if (gCurrent == this) gCurrent = nullptr;
}

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
  mEntries.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
  for (const Entry& e : mEntries) {
    if (e.buildIndex == buildIndex) return &e;
  }
  return nullptr;
}

bool SceneManager::HasScene(int buildIndex) const { return FindEntry(buildIndex) != nullptr; }

bool SceneManager::LoadScene(int buildIndex) { return gCurrent && gCurrent->RequestLoad(buildIndex); }

Scene* SceneManager::ActiveScene() { return gCurrent ? gCurrent->active() : nullptr; }

bool SceneManager::RequestLoad(int buildIndex) {
  if (!HasScene(buildIndex)) {
    LogError("no scene with index " + std::to_string(buildIndex));
    return false;
  }
  // The first ask starts the old scene's leave; a later one only changes where it goes.
  if (mPendingIndex < 0 && mLeaveSeconds > 0 && mActive && mOnLeaving && mOnLeaving(*mActive)) {
    mLeaveLeft = mLeaveSeconds;
    mLeaveJustAsked = true;
  }
  mPendingIndex = buildIndex;
  return true;
}

void SceneManager::SetLeave(float seconds, std::function<bool(Scene&)> onLeaving) {
  mLeaveSeconds = seconds;
  mOnLeaving = std::move(onLeaving);
}

bool SceneManager::ApplyPendingLoad() {
  if (mPendingIndex < 0) return false;
  if (mLeaveLeft > 0) {
    // The frame that asked for the load took most of its time before it did.
    if (std::exchange(mLeaveJustAsked, false)) return false;
    mLeaveLeft -= Time::unscaledDeltaTime;
    // With a leave of 0.3 and frames of 0.1, the asking frame is not counted and the load happens
    // on the third frame after it, even if rounding leaves a tiny remainder.
    if (mLeaveLeft > 1e-4f) return false;  // frames of a fraction of it add up to it
  }
  const int index = mPendingIndex;
  // Cleared before loading, so a load asked for by the new scene's builder or Awake stays pending.
  mPendingIndex = -1;
  return LoadNow(index);
}

void SceneManager::UnloadActive() {
  if (!mActive) return;
  if (mModules) {
    for (EngineModule* m : *mModules) m->OnSceneUnloading(*mActive);
  }
  // The modules have heard by now, while the scene was whole. reset() empties the pointer before
  // deleting, so ActiveScene() is null during the scene's OnDestroy calls.
  mActive.reset();
}

bool SceneManager::LoadNow(int buildIndex) {
  const Entry* entry = FindEntry(buildIndex);
  if (!entry) {
    LogError("no scene with index " + std::to_string(buildIndex));
    return false;
  }
  mLeaveLeft = 0;
  UnloadActive();
  ResetPerSceneState();
  mActive = std::make_unique<Scene>(entry->buildIndex, entry->name);
  // mActive is already set, so ActiveScene() gives the builder the new scene.
  entry->builder(*mActive);
  mActive->FinishLoad();
  if (mModules) {
    for (EngineModule* m : *mModules) m->OnSceneLoaded(*mActive);
  }
  return true;
}

}  // namespace brisko
