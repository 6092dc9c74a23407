#pragma once

#include "engine/core/SingleInstance.h"

namespace brisko {

class Collider;

// Passes the collision volume of the last obstacle touched from the obstacle
// pieces to the runner, which disables it for the death sequence and enables
// it again on revive. The runner scene holds exactly one.
class int_ : public SingleInstance<int_> {
 public:
  Collider* other = nullptr;
};

}  // namespace brisko
