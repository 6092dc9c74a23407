#pragma once

#include "engine/core/Component.h"

namespace brisko {

// A decoration turning 1 degree per fixed step about its first axis.
class Coins1 : public Component {
 public:
  void FixedUpdate() override;
};

}  // namespace brisko
