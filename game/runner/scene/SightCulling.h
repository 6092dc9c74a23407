#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawPreparer.h"

namespace brisko {

class Transform;

// Leaves out of a drawn frame what the runner cannot see: whatever is
// parked far away or lies beyond the mist, and the copies of obstacles,
// coins and pickups on the faces of the tube the runner is not running on
// (each is a ring round the tube; the copy on the runner's face is the one
// it meets). What it leaves out is only not drawn: volumes and moves go on.
class SightCulling : public DrawPreparer {
 public:
  Transform* runnerFrame = nullptr;  // its up (-z) is the running face's
  Transform* eye = nullptr;          // the camera

  // `parts` (renderers, shadow blobs) are drawn while `at` is within
  // `reach` of the eye and, unless `localUp` is zero, its up (`localUp` in
  // its own axes) is within 60 degrees of the running face's: a portal's
  // quarter turn shows both faces half-way.
  void Add(Transform& at, Vector3 localUp, float reach, std::vector<Component*> parts);
  // `parts` of something `radius` round (a tile of scenery) are drawn while
  // `at` is within `reach` of the eye and some of it lies in the eye's view.
  void AddAhead(Transform& at, float reach, float radius, std::vector<Component*> parts);

  void PrepareDraw() override;

  [[nodiscard]] int itemCount() const { return static_cast<int>(mItems.size()); }

 private:
  struct Item {
    Transform* at;
    Vector3 up;
    float reach;
    float behind;  // its radius, for the view's test; < 0: no such test
    std::vector<Component*> parts;
    bool shown;
  };
  std::vector<Item> mItems;
};

}  // namespace brisko
