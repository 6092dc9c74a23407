#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace brisko {

class GameObject;

// Position, rotation and scale of an object relative to its parent, and the
// ordered list of its children. World values are derived from the parent chain.
class Transform {
 public:
  explicit Transform(GameObject& owner) : mOwner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return mOwner; }

  [[nodiscard]] Vector3 localPosition() const { return mLocalPosition; }
  [[nodiscard]] Quaternion localRotation() const { return mLocalRotation; }
  [[nodiscard]] Vector3 localScale() const { return mLocalScale; }
  void SetLocalPosition(Vector3 p) {
    mLocalPosition = p;
    MarkDirty();
  }
  void SetLocalRotation(Quaternion q) {
    mLocalRotation = q;
    MarkDirty();
  }
  void SetLocalScale(Vector3 s) {
    mLocalScale = s;
    MarkDirty();
  }
  [[nodiscard]] Vector3 localEulerAngles() const { return ToEulerDegrees(mLocalRotation); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(EulerDegrees(degrees)); }

  [[nodiscard]] Vector3 position() const;
  [[nodiscard]] Quaternion rotation() const;
  [[nodiscard]] Vector3 lossyScale() const;
  void SetPosition(Vector3 world);
  void SetRotation(Quaternion world);
  [[nodiscard]] Vector3 eulerAngles() const { return ToEulerDegrees(rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(EulerDegrees(degrees)); }
  // Turns the object by `degrees` about its own axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(mLocalRotation * EulerDegrees(degrees)); }

  // Cached until this transform or one above it changes.
  [[nodiscard]] const glm::mat4& localToWorldMatrix() const;
  // Changes whenever the world matrix may have changed; lets others cache
  // values derived from it.
  [[nodiscard]] std::uint32_t worldVersion() const { return mWorldVersion; }
  [[nodiscard]] bool worldDirty() const { return mWorldDirty; }

  // A watched transform is put on its scene's moved list whenever its world
  // place may have changed (its own values, or any transform above it), so
  // trigger volumes need not look at every transform every step. The list's
  // reader brings the transform up to date (localToWorldMatrix) as it takes it.
  void Watch();
  void Unwatch();
  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
  [[nodiscard]] Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  [[nodiscard]] Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
  [[nodiscard]] Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

  [[nodiscard]] Transform* parent() const { return mParent; }
  // With `worldPositionStays` the object keeps its place in the world;
  // without, it keeps its local values under the new parent.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  [[nodiscard]] int childCount() const { return static_cast<int>(mChildren.size()); }
  [[nodiscard]] Transform* GetChild(int index) const { return mChildren.at(static_cast<size_t>(index)); }
  [[nodiscard]] const std::vector<Transform*>& children() const { return mChildren; }
  [[nodiscard]] int GetSiblingIndex() const;
  // A descendant by a path of names separated by "/", or nullptr.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();
  // A clean transform has clean ancestors, so marking can stop at the
  // first transform that is already dirty.
  void MarkDirty() {
    if (mWorldDirty) return;
    mWorldDirty = true;
    ++mWorldVersion;
    if (mWatchCount > 0) QueueMoved();
    for (Transform* child : mChildren) child->MarkDirty();
  }
  void QueueMoved();

  GameObject& mOwner;
  Vector3 mLocalPosition{0, 0, 0};
  Quaternion mLocalRotation{1, 0, 0, 0};
  Vector3 mLocalScale{1, 1, 1};
  Transform* mParent = nullptr;
  std::vector<Transform*> mChildren;
  mutable glm::mat4 mLocalToWorld{1.0f};
  mutable bool mWorldDirty = true;
  std::uint32_t mWorldVersion = 0;
  int mWatchCount = 0;
  bool mQueued = false;
};

}  // namespace brisko
