#pragma once

#include "engine/core/Component.h"

namespace brisko {

// A spinning coin: in step with the reference coin, 1 degree per fixed step
// about its second axis.
class Coins : public Component {
 public:
  void OnEnable() override;
  void FixedUpdate() override;
};

}  // namespace brisko
