#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

// A volume: a box (center and size in the object's local frame) or a
// sphere, a trigger unless `isTrigger` is cleared. Contacts are reported
// between a moving volume and any other volume whose layers touch (see
// Physics). Contacts between two volumes that are not marked as moving are
// not looked for, which keeps a scene of many fixed or occasionally moved
// volumes cheap.
class Collider : public Component {
 public:
  enum class Shape { kBox, kSphere };

  Collider() = default;
  // A copy (Scene::Instantiate) has the shape and starts outside the grid.
  Collider(const Collider& other)
      : Component(other),
        shape(other.shape),
        center(other.center),
        size(other.size),
        radius(other.radius),
        moving(other.moving),
        isTrigger(other.isTrigger) {}

  // Shape values are set when the scene is built; a volume whose shape is
  // changed later while it is enabled must call ShapeChanged().
  Shape shape = Shape::kBox;
  Vector3 center{0, 0, 0};
  Vector3 size{1, 1, 1};  // box
  float radius = 0.5f;    // sphere
  // Set on the runner, its magnet and anything else that moves into others.
  bool moving = false;
  // A trigger meets anything and reports OnTriggerEnter/Exit. Two solid
  // volumes report OnCollisionEnter/Exit, and only when one of them is on
  // a body (Rigidbody); two solid volumes without a body pass unreported.
  bool isTrigger = true;

  struct Bounds {
    Vector3 min, max;
    [[nodiscard]] bool Overlaps(const Bounds& o) const {
      return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
             max.z >= o.min.z;
    }
  };
  // The world-space box around the volume, cached while its transform rests.
  [[nodiscard]] const Bounds& WorldBounds() const;

  void ShapeChanged();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  // Where the contact grid has this volume, and the query that last saw it.
  struct GridPlace {
    int min[3] = {0, 0, 0};
    int max[3] = {-1, -1, -1};
    bool placed = false;
    bool oversized = false;
  };
  GridPlace mGrid;
  Bounds mGridBounds{};
  std::uint32_t mQueryStamp = 0;

  [[nodiscard]] Bounds ComputeBounds() const;
  mutable Bounds mBounds{};
  mutable std::uint32_t mBoundsVersion = 0;
  mutable bool mBoundsValid = false;
  // The shape values the cache was made with.
  mutable Vector3 mBoundsCenter{}, mBoundsSize{};
  mutable float mBoundsRadius = 0;
};

}  // namespace brisko
