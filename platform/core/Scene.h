#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneSystem.h"

namespace brisko {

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
  // Destruction takes effect at the end of the frame, with the object's children.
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
  void Refresh(Component& component);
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
  std::vector<std::unique_ptr<GameObject>> mObjects;
  std::vector<std::unique_ptr<SceneSystem>> mSystems;
  std::vector<Component*> mAllComponents;
  std::vector<Component*> mFixedUpdateList;
  std::vector<Component*> mUpdateList;
  std::vector<Component*> mLateUpdateList;
  std::vector<Component*> mPendingStart;
  std::vector<GameObject*> mPendingDestroy;
  std::vector<Transform*> mMovedWatched;
};

}  // namespace brisko
