#pragma once

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTable.h"

namespace brisko {

// A reference that notices when its target is gone: Get() is nullptr from
// the moment the object (or one above it) is destroyed, and after its scene
// is unloaded. T is GameObject, Transform or a component type; a component
// lives as long as its object.
//
// Use it for every reference that can outlive its target: objects created
// from templates, the current target of a player or an enemy, anything
// spawned. A plain pointer is for wiring that lives as long as the scene
// (a controller's panels, a spawner's template), or for a part of the same
// instantiated tree, which dies with it.
template <class T>
class ObjectRef {
  static_assert(std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> || std::is_base_of_v<Component, T>,
                "ObjectRef refers to a GameObject, a Transform or a component");

 public:
  ObjectRef() = default;
  ObjectRef(T& target) : mId(OwnerOf(target).id()), mTarget(&target) {}  // NOLINT: a reference converts freely
  ObjectRef(T* target) {                                                 // NOLINT
    if (target != nullptr) *this = ObjectRef(*target);
  }

  [[nodiscard]] T* Get() const {
    const GameObject* object = ObjectTable::Find(mId);
    return object != nullptr && !object->destroyed() ? mTarget : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = ObjectRef(); }
  [[nodiscard]] ObjectId id() const { return mId; }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.mId == b.mId && a.mTarget == b.mTarget; }

 private:
  static const GameObject& OwnerOf(const T& target) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return target;
    } else {
      return target.gameObject();
    }
  }

  ObjectId mId;
  T* mTarget = nullptr;
};

}  // namespace brisko
