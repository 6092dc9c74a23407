#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ObjectRef.h"

namespace brisko {

class Component;
class GameObject;
class Transform;

// What Scene::Instantiate copied: each object and component of the template
// tree and its copy. A copied component's RemapReferences hands its
// reference fields to Remap, which re-points those that lead into the
// template tree at the copies and leaves the rest (the scene's own wiring)
// as they were.
class CloneMap {
 public:
  // The copy of `original`, or nullptr when it is not part of the template tree.
  [[nodiscard]] GameObject* CopyOf(const GameObject* original) const;
  [[nodiscard]] Component* CopyOf(const Component* original) const;

  template <class T>
  void Remap(T*& reference) const {
    if (reference == nullptr) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      if (GameObject* copy = CopyOf(reference)) reference = copy;
    } else if constexpr (std::is_same_v<T, Transform>) {
      if (GameObject* copy = CopyOf(&reference->gameObject())) reference = &copy->transform();
    } else {
      static_assert(std::is_base_of_v<Component, T>, "Remap takes objects, transforms and components");
      // A copy has its original's type, so the cast back is exact.
      if (Component* copy = CopyOf(static_cast<const Component*>(reference))) reference = static_cast<T*>(copy);
    }
  }
  template <class T>
  void Remap(ObjectRef<T>& reference) const {
    T* target = reference.Get();
    Remap(target);
    reference = ObjectRef<T>(target);
  }
  template <class T>
  void Remap(std::vector<T>& references) const {
    for (T& r : references) Remap(r);
  }
  template <class T, std::size_t N>
  void Remap(std::array<T, N>& references) const {
    for (T& r : references) Remap(r);
  }

 private:
  friend class Scene;
  // In creation order, which is the order the copies wake in. Templates are
  // small, so a linear look-up is the cheapest.
  std::vector<std::pair<const GameObject*, GameObject*>> mObjects;
  std::vector<std::pair<const Component*, Component*>> mComponents;
};

}  // namespace brisko
