#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

// Carries a spawned object across the board while the marker game plays:
// along its own axes, at ARGameController::speed scene units a second.
// Without `isCustom` the object travels along its up axis.
class ObstacleMover : public Component {
 public:
  bool isCustom = false;
  Vector3 direction{1, 0, 0};

  void Update() override;
};

}  // namespace brisko
