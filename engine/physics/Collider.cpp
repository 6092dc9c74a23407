/*
 * Works out a volume's world-space box and enters the volume into the scene's Physics while it is
 * enabled. The box is cached together with the transform version and the center, size and radius
 * it was made from, and is computed again when one of them differs.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace brisko {

const Collider::Bounds& Collider::WorldBounds() const {
  const Transform& t = transform();
  if (!mBoundsValid || t.worldDirty() || t.worldVersion() != mBoundsVersion || center != mBoundsCenter ||
      size != mBoundsSize || radius != mBoundsRadius) {
    mBounds = ComputeBounds();
    mBoundsVersion = t.worldVersion();
    mBoundsCenter = center;
    mBoundsSize = size;
    mBoundsRadius = radius;
    mBoundsValid = true;
  }
  return mBounds;
}

Collider::Bounds Collider::ComputeBounds() const {
  const Transform& t = transform();
  if (shape == Shape::kSphere && center == Vector3(0)) {
    // A sphere about its object's origin does not care how the object is
    // turned, so a spinning coin needs no matrix of its own.
    const Vector3 scale = glm::abs(t.lossyScale());
    // The largest axis scale counts: radius 0.5 under scale (1, 2, 1) gives a half extent of 1 on
    // every axis.
    const Vector3 half(radius * std::max({scale.x, scale.y, scale.z}));
    const Vector3 c = t.position();
    return {c - half, c + half};
  }
  const glm::mat4& m = t.localToWorldMatrix();
  const Vector3 c = Vector3(m * glm::vec4(center, 1.0f));
  Vector3 half;
  if (shape == Shape::kSphere) {
    // The matrix columns carry the scale in their lengths.
    const float scale = std::max({glm::length(Vector3(m[0])), glm::length(Vector3(m[1])), glm::length(Vector3(m[2]))});
    half = Vector3(radius * scale);
  } else {
    // The extent of a rotated, scaled box along each world axis.
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
      // Size (4, 1, 2) turned 90 degrees about y has h = (2, 0.5, 1) and comes out as half = (1,
      // 0.5, 2).
      half[axis] = std::abs(m[0][axis]) * h.x + std::abs(m[1][axis]) * h.y + std::abs(m[2][axis]) * h.z;
    }
  }
  return {c - half, c + half};
}

void Collider::OnEnable() { scene().System<Physics>().Add(*this); }

void Collider::ShapeChanged() {
  // A disabled resting volume is not in the grid; Add() places it when it is enabled.
  if (!isActiveAndEnabled()) return;
  if (Physics* physics = scene().FindSystem<Physics>()) physics->Place(*this);
}

void Collider::OnDisable() {
  if (Physics* physics = scene().FindSystem<Physics>()) physics->Remove(*this);
}

}  // namespace brisko
