#pragma once

#include <memory>

namespace brisko {

class Mesh;

// The pickups' own shapes, in their own colours, about 0.5 across in world
// units, standing on their third axis and facing back along the first
// (towards the runner): a horseshoe magnet, a shield, a lightning bolt for
// the boost and a cash machine.
struct PickupShapes {
  [[nodiscard]] static std::shared_ptr<Mesh> Magnet();
  [[nodiscard]] static std::shared_ptr<Mesh> Shield();
  [[nodiscard]] static std::shared_ptr<Mesh> Boost();
  [[nodiscard]] static std::shared_ptr<Mesh> CashMachine();
};

}  // namespace brisko
