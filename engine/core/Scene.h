#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"

namespace brisko {

class CloneMap;

// One loaded scene: it owns its objects and its systems, and runs the
// components' lifecycle. While a scene is being built (its builder runs), no
// callback fires; FinishLoad then wakes every active object in creation order,
// so builders can set a component's fields before its Awake.
class Scene {
 public:
  Scene(int buildIndex, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  [[nodiscard]] int buildIndex() const { return mBuildIndex; }
  [[nodiscard]] const std::string& name() const { return mName; }
  [[nodiscard]] bool loading() const { return mLoading; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // A copy of `original` and everything under it, placed under `parent`
  // with the original's local values: names, tags, layers, active flags,
  // transforms and components with their fields, references into the tree
  // re-pointed at the copies (Component::RemapReferences). The copies then
  // wake as new objects do (Awake and OnEnable now, Start before their
  // first step); during a scene build, when the build ends. A template kept
  // under an inactive holder is never awake itself, and its copies start
  // fresh. Returns nullptr, and logs why, when the original is destroyed or
  // from another scene, or one of its components cannot be copied; nothing
  // is made then.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  // The same, with the copy put at a world position and rotation before it wakes.
  GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  // Destruction takes effect at the end of the frame, with the object's
  // children; from the call on they all count as destroyed.
  void Destroy(GameObject& object);
  // An object by its path from a root object: "Canvas/Panel/Button".
  [[nodiscard]] GameObject* Find(std::string_view path) const;
  [[nodiscard]] std::vector<GameObject*> RootObjects() const;
  [[nodiscard]] size_t objectCount() const { return mObjects.size(); }

  // The scene's system of type T, created on first use.
  template <class T>
  T& System() {
    for (const auto& s : mSystems) {
      if (auto* typed = dynamic_cast<T*>(s.get())) return *typed;
    }
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    mSystems.push_back(std::move(system));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* FindSystem() const {
    for (const auto& s : mSystems) {
      if (auto* typed = dynamic_cast<T*>(s.get())) return typed;
    }
    return nullptr;
  }

  // Visits every live component, in creation order.
  template <class Fn>
  void ForEachComponent(Fn&& fn) const {
    for (Component* c : mAllComponents) {
      if (!c->mDestroyed) fn(*c);
    }
  }

  // Watched transforms (see Transform::Watch) whose place changed since the
  // last call; the caller must bring each up to date. The list is reused.
  template <class Fn>
  void TakeMovedWatched(Fn&& fn) {
    // By index: bringing one up to date never queues another.
    for (size_t i = 0; i < mMovedWatched.size(); ++i) {
      Transform* t = mMovedWatched[i];
      t->mQueued = false;
      (void)t->localToWorldMatrix();
      fn(*t);
    }
    mMovedWatched.clear();
  }

  // --- driven by the frame loop ---
  void FinishLoad();
  void RunStarts();
  void FixedStep();
  void Update();
  void LateUpdate();
  void EndOfFrame();
  void SendApplicationPause(bool paused);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  void Register(Component& component);
  void ClaimInstance(Component& component);
  void Refresh(Component& component);
  GameObject* CopyTree(const GameObject& original, Transform* parent, CloneMap& map);
  void MarkDestroyed(GameObject& object);
  void ObjectActivityChanged(GameObject& object, bool wasActive);
  void TearDown(GameObject& object);
  void CompactLists();
  void ForgetMoved(Transform& transform);
  template <class Fn>
  void RunList(std::vector<Component*>& list, bool Component::*skip, Fn&& call);

  int mBuildIndex;
  std::string mName;
  bool mLoading = true;
  bool mListsDirty = false;
  int mHeldLifecycle = 0;  // while Instantiate copies: no callbacks yet
  std::vector<std::unique_ptr<GameObject>> mObjects;
  std::vector<std::unique_ptr<SceneSystem>> mSystems;
  std::vector<Component*> mAllComponents;
  std::vector<Component*> mFixedUpdateList;
  std::vector<Component*> mUpdateList;
  std::vector<Component*> mLateUpdateList;
  std::vector<Component*> mPendingStart;
  std::vector<GameObject*> mPendingDestroy;
  std::vector<Transform*> mMovedWatched;
  std::vector<InstanceSlot*> mClaimedSlots;
};

}  // namespace brisko
