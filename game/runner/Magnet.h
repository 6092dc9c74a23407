#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class LerpMover;
class Transform;

// Pulls a coin to the player once the magnet's volume has touched it: each
// fixed step 40% of the way to T, and on the fifth step the coin counts,
// goes back to its place and hides until its chunk is placed again.
// Enabled means running.
class Magnet : public Component {
 public:
  static constexpr int kFlightSteps = 5;
  static constexpr float kPull = 0.4f;

  Transform* T = nullptr;
  int i = 0;
  Vector3 S_po{0, 0, 0};

  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace brisko
