#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Turns its object by 1 degree per fixed step about its third axis.
class StartRot : public Component {
 public:
  void FixedUpdate() override;
};

}  // namespace brisko
