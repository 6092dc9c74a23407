#include "engine/core/SceneManager.h"

#include <string>

#include "engine/core/EngineModule.h"
#include "engine/core/PerSceneState.h"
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
  mPendingIndex = buildIndex;
  return true;
}

bool SceneManager::ApplyPendingLoad() {
  if (mPendingIndex < 0) return false;
  const int index = mPendingIndex;
  mPendingIndex = -1;
  return LoadNow(index);
}

void SceneManager::UnloadActive() {
  if (!mActive) return;
  if (mModules) {
    for (EngineModule* m : *mModules) m->OnSceneUnloading(*mActive);
  }
  mActive.reset();
}

bool SceneManager::LoadNow(int buildIndex) {
  const Entry* entry = FindEntry(buildIndex);
  if (!entry) {
    LogError("no scene with index " + std::to_string(buildIndex));
    return false;
  }
  UnloadActive();
  ResetPerSceneState();
  mActive = std::make_unique<Scene>(entry->buildIndex, entry->name);
  entry->builder(*mActive);
  mActive->FinishLoad();
  if (mModules) {
    for (EngineModule* m : *mModules) m->OnSceneLoaded(*mActive);
  }
  return true;
}

}  // namespace brisko
