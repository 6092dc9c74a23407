#pragma once

#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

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
  void SetLocalPosition(Vector3 p) { mLocalPosition = p; }
  void SetLocalRotation(Quaternion q) { mLocalRotation = q; }
  void SetLocalScale(Vector3 s) { mLocalScale = s; }
  [[nodiscard]] Vector3 localEulerAngles() const { return ToEulerDegrees(mLocalRotation); }
  void SetLocalEulerAngles(Vector3 degrees) { mLocalRotation = EulerDegrees(degrees); }

  [[nodiscard]] Vector3 position() const;
  [[nodiscard]] Quaternion rotation() const;
  [[nodiscard]] Vector3 lossyScale() const;
  void SetPosition(Vector3 world);
  void SetRotation(Quaternion world);
  [[nodiscard]] Vector3 eulerAngles() const { return ToEulerDegrees(rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(EulerDegrees(degrees)); }
  // Turns the object by `degrees` about its own axes.
  void Rotate(Vector3 degrees) { mLocalRotation = mLocalRotation * EulerDegrees(degrees); }

  [[nodiscard]] glm::mat4 localToWorldMatrix() const;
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

  GameObject& mOwner;
  Vector3 mLocalPosition{0, 0, 0};
  Quaternion mLocalRotation{1, 0, 0, 0};
  Vector3 mLocalScale{1, 1, 1};
  Transform* mParent = nullptr;
  std::vector<Transform*> mChildren;
};

}  // namespace brisko
