#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

namespace brisko {

class CloneMap;
class Collider;
class Component;
class GameObject;
class Scene;
class Transform;

// Where a single-instance component class keeps its one instance (see SingleInstance).
struct InstanceSlot {
  Component* holder = nullptr;
};

// A behaviour attached to a GameObject. The engine calls, in this order:
// Awake (once, when its object is first active), OnEnable, Start (once,
// before its first frame), then each fixed step FixedUpdate and each frame
// Update and LateUpdate; OnDisable and OnDestroy at the end. Deactivating an
// object disables the components of it and its children.
//
// Scene::Instantiate copies components with their copy constructors, which
// AddComponent records for every copyable class: a component is cloned
// with all its fields and no hand-written code. Fields that refer into the
// copied tree are re-pointed in RemapReferences; a class whose copy must
// not share some runtime state (a sound voice, a place in a grid) writes a
// copy constructor that leaves it out.
class Component {
 public:
  Component() = default;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  [[nodiscard]] GameObject& gameObject() const { return *mGameObject; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] Scene& scene() const;

  [[nodiscard]] bool enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  [[nodiscard]] bool isActiveAndEnabled() const { return mEnableDelivered; }
  // Whether Scene::Instantiate can copy it (its class is copy-constructible).
  [[nodiscard]] bool copyable() const { return mCopy != nullptr; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The default bodies of the three per-frame callbacks tell the scene that
  // this class does not use them, so it stops calling them.
  virtual void FixedUpdate() { mSkipFixedUpdate = true; }
  virtual void Update() { mSkipUpdate = true; }
  virtual void LateUpdate() { mSkipLateUpdate = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Two solid volumes (not triggers), one of them on a body (Rigidbody).
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // SetActive(true) on its object while the object is active already: a
  // panel that is on its way out stays.
  virtual void OnShownAgain() {}
  // Called on components of a camera's object around its rendering.
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
  // After Scene::Instantiate copied this component: re-point each field
  // that refers to an object or component (plain pointers, ObjectRefs,
  // arrays of them) with map.Remap(field), so references into the copied
  // tree lead to the copies.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 protected:
  // A copy has its original's fields and enabled flag, and is new to the
  // engine: no object, no callbacks yet.
  Component(const Component& other)
      : mCopy(other.mCopy), mInstanceSlot(other.mInstanceSlot), mEnabled(other.mEnabled) {}

  // For Awake: logs an error naming this object and the field when a
  // reference the scene must set is missing. True when it is set.
  bool Required(const void* reference, std::string_view field) const;
  // Required for each (reference, field), naming every one missing, not
  // only the first; and RequiredEach for every element of an array of them.
  // True when all are set.
  bool RequiredAll(std::initializer_list<std::pair<const void*, std::string_view>> references) const;
  template <class References>
  bool RequiredEach(const References& references, std::string_view field) const {
    bool all = true;
    for (const auto& reference : references) all = Required(reference, field) && all;
    return all;
  }
  void DeclareSingleInstance(InstanceSlot& slot) { mInstanceSlot = &slot; }

 private:
  friend class GameObject;
  friend class Scene;
  using Copier = std::unique_ptr<Component> (*)(const Component&);

  Copier mCopy = nullptr;  // null: the class cannot be copied
  InstanceSlot* mInstanceSlot = nullptr;
  GameObject* mGameObject = nullptr;
  bool mEnabled = true;
  bool mAwoken = false;
  bool mEnableDelivered = false;
  bool mStarted = false;
  bool mStartPending = false;
  bool mDestroyed = false;
  bool mSkipFixedUpdate = false;
  bool mSkipUpdate = false;
  bool mSkipLateUpdate = false;
};

}  // namespace brisko
