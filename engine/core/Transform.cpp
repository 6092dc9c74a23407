/*
 * Derives world values from local ones through the parent chain, and caches only the matrix.
 * Setters for world values convert to local space and go through the local setters, which mark the
 * subtree dirty; the next matrix read rebuilds it, parents first. Watched transforms also join the
 * scene's moved list when they turn dirty.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace brisko {

const glm::mat4& Transform::localToWorldMatrix() const {
  if (mWorldDirty) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), mLocalPosition) * glm::mat4_cast(mLocalRotation) *
                            glm::scale(glm::mat4(1.0f), mLocalScale);
    // The parent is brought up to date first, which keeps the rule MarkDirty relies on: a clean
    // transform has clean ancestors.
    mLocalToWorld = mParent ? mParent->localToWorldMatrix() * local : local;
    mWorldDirty = false;
  }
  return mLocalToWorld;
}

Vector3 Transform::position() const {
  // A changed rotation leaves the position alone: skip rebuilding our own matrix.
  if (mWorldDirty) return mParent ? mParent->TransformPoint(mLocalPosition) : mLocalPosition;
  return Vector3(mLocalToWorld[3]);
}

Quaternion Transform::rotation() const { return mParent ? mParent->rotation() * mLocalRotation : mLocalRotation; }

// Multiplies axis by axis and ignores rotation, so it is approximate below a rotated parent with
// uneven scale.
Vector3 Transform::lossyScale() const { return mParent ? mParent->lossyScale() * mLocalScale : mLocalScale; }

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(mParent ? mParent->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(mParent ? glm::inverse(mParent->rotation()) * world : world);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return Vector3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == mParent) return;
  // IsChildOf counts the transform itself, so this also refuses making it its own parent.
  if (parent != nullptr && parent->IsChildOf(*this)) {
    LogError("cannot put '{}' under '{}': it would be its own ancestor", mOwner.Path(), parent->mOwner.Path());
    return;
  }
  // A destroyed object's children go with it: none moves in or out.
  if (mOwner.destroyed() || (parent != nullptr && parent->mOwner.destroyed())) {
    LogError("cannot put '{}' under '{}': {} is destroyed", mOwner.Path(),
             parent ? parent->mOwner.Path() : "the scene root", mOwner.destroyed() ? "it" : "that");
    return;
  }
  // Read before detaching, while the old parent chain still gives the world values.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  DetachFromParent();
  mParent = parent;
  if (parent) parent->mChildren.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    SetLocalScale(worldScale / parentScale);
  }
  // MarkDirty stops at a transform that is already dirty. Clearing the flag makes it run here, so
  // the version rises and a watched transform is queued.
  mWorldDirty = false;
  MarkDirty();
  mOwner.OnParentChanged();
}

void Transform::DetachFromParent() {
  if (!mParent) return;
  auto& siblings = mParent->mChildren;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  mParent = nullptr;
}

void Transform::Watch() {
  // The first watcher queues it even if it has not moved, so the list's reader sees its starting
  // place.
  if (mWatchCount++ == 0) QueueMoved();
}

void Transform::Unwatch() {
  if (mWatchCount == 0 || --mWatchCount > 0) return;
  // With the last watcher gone, the scene's list must not keep pointing here.
  if (mQueued) mOwner.scene().ForgetMoved(*this);
}

void Transform::QueueMoved() {
  if (mQueued) return;
  mQueued = true;
  mOwner.scene().mMovedWatched.push_back(this);
}

int Transform::GetSiblingIndex() const {
  if (!mParent) return 0;
  const auto& siblings = mParent->mChildren;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Takes the first child matching each name and never backs up: if two children are called "A" and
// only the second holds "B", "A/B" gives nullptr. An empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->mChildren) {
      if (child->mOwner.name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->mParent) {
    if (t == &ancestor) return true;
  }
  return false;
}

}  // namespace brisko
