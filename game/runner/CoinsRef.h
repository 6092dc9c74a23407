#pragma once

#include "engine/core/SingleInstance.h"

namespace brisko {

// The reference coin: spins 1 degree per fixed step about its second axis;
// every other coin copies its rotation when shown, so all spin in step.
class CoinsRef : public SingleInstance<CoinsRef> {
 public:
  void FixedUpdate() override;
};

}  // namespace brisko
