#pragma once

namespace brisko {

class Collider;
class GameObject;
class Scene;
class Transform;

// A behaviour attached to a GameObject. The engine calls, in this order:
// Awake (once, when its object is first active), OnEnable, Start (once,
// before its first frame), then each fixed step FixedUpdate and each frame
// Update and LateUpdate; OnDisable and OnDestroy at the end. Deactivating an
// object disables the components of it and its children.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  [[nodiscard]] GameObject& gameObject() const { return *mGameObject; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] Scene& scene() const;

  [[nodiscard]] bool enabled() const { return mEnabled; }
  void SetEnabled(bool enabled);
  // True between OnEnable and OnDisable.
  [[nodiscard]] bool isActiveAndEnabled() const { return mEnableDelivered; }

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
  virtual void OnApplicationPause(bool /*paused*/) {}
  // Called on components of a camera's object around its rendering.
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}

 private:
  friend class GameObject;
  friend class Scene;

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
