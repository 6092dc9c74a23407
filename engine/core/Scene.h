#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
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
    if (T* found = FindSystem<T>()) return *found;
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    mSystems.push_back(std::move(system));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* FindSystem() const {
    // Components ask every step: a found system is remembered by its type,
    // which spares the search and its dynamic_casts.
    for (const FoundSystem& found : mFoundSystems) {
      if (found.type == &typeid(T)) return static_cast<T*>(found.system);
    }
    for (const auto& s : mSystems) {
      if (auto* typed = dynamic_cast<T*>(s.get())) {
        mFoundSystems.push_back({&typeid(T), typed});
        return typed;
      }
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
  // One phase's components in the order they came, and which of them could
  // run when it was last looked over: a pass visits only those, so the
  // hundreds of pooled objects asleep in the scene cost a step nothing.
  struct PhaseList {
    std::vector<Component*> all;
    std::vector<std::uint32_t> runnable;  // indices into `all`
    std::uint64_t gainsSeen = ~std::uint64_t{0};
  };
  template <class Fn>
  void RunList(PhaseList& list, bool Component::*skip, Fn&& call);
  // A component became able to run (enabled, started) or the lists changed:
  // every phase's runnable list is out of date.
  void RunnableGained() { ++mRunnableGains; }

  int mBuildIndex;
  std::string mName;
  bool mLoading = true;
  bool mListsDirty = false;
  int mHeldLifecycle = 0;  // while Instantiate copies: no callbacks yet
  std::vector<std::unique_ptr<GameObject>> mObjects;
  std::vector<std::unique_ptr<SceneSystem>> mSystems;
  struct FoundSystem {
    const std::type_info* type;
    SceneSystem* system;
  };
  mutable std::vector<FoundSystem> mFoundSystems;
  std::vector<Component*> mAllComponents;
  PhaseList mFixedUpdateList;
  PhaseList mUpdateList;
  PhaseList mLateUpdateList;
  std::uint64_t mRunnableGains = 0;
  std::vector<Component*> mPendingStart;
  std::vector<GameObject*> mPendingDestroy;
  std::vector<Transform*> mMovedWatched;
  std::vector<InstanceSlot*> mClaimedSlots;
};

}  // namespace brisko
