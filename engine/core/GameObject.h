#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTable.h"
#include "engine/core/Transform.h"

namespace brisko {

class Scene;

// A named thing in a scene: a tag, a layer (0-31), an active flag, a
// Transform and the components it owns. Created and destroyed by its Scene.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  [[nodiscard]] const std::string& name() const { return mName; }
  void SetName(std::string name) { mName = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return mTag; }
  void SetTag(std::string tag) { mTag = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return mTag == tag; }
  [[nodiscard]] int layer() const { return mLayer; }
  void SetLayer(int layer) { mLayer = layer; }

  [[nodiscard]] Transform& transform() { return mTransform; }
  [[nodiscard]] const Transform& transform() const { return mTransform; }
  [[nodiscard]] Scene& scene() const { return mScene; }

  [[nodiscard]] bool activeSelf() const { return mActiveSelf; }
  [[nodiscard]] bool activeInHierarchy() const { return mActiveInHierarchy; }
  void SetActive(bool active);
  // True from the Destroy call on (for its children too); the object
  // itself goes at the end of the frame.
  [[nodiscard]] bool destroyed() const { return mDestroyed; }
  // What ObjectRef holds: unique to this object for the life of the process.
  [[nodiscard]] ObjectId id() const { return mId; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Scene::Instantiate copies through this, knowing only the base class.
    if constexpr (std::is_copy_constructible_v<T>) {
      component->mCopy = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : mComponents) {
      if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }

  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !mActiveInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : mTransform.children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
    if (!includeInactive && !mActiveInHierarchy) return;
    for (const auto& c : mComponents) {
      if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
    for (const Transform* child : mTransform.children()) {
      child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
  // "Root/Child/Grandchild": the names from the scene root down to this object.
  [[nodiscard]] std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;

  void Attach(std::unique_ptr<Component> component);
  void OnParentChanged();
  void RefreshActiveInHierarchy();

  Scene& mScene;
  ObjectId mId;
  std::string mName;
  std::string mTag = "Untagged";
  int mLayer = 0;
  bool mActiveSelf = true;
  bool mActiveInHierarchy = true;
  bool mDestroyed = false;
  bool mTornDown = false;
  Transform mTransform;
  std::vector<std::unique_ptr<Component>> mComponents;
};

// Shows or hides an object that a scene may have left unwired (a
// controller's optional panel); nothing for none.
inline void ShowIfWired(GameObject* object, bool shown = true) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace brisko
