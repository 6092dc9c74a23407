#pragma once

#include "platform/core/Component.h"

namespace brisko {

class Collider;

// Passes the collision volume of the last obstacle touched from the obstacle
// pieces to the runner, which disables it for the death sequence and enables
// it again on revive. The runner scene holds exactly one.
class int_ : public Component {
 public:
  [[nodiscard]] static int_* Instance() { return mInstance; }

  Collider* other = nullptr;

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline int_* mInstance = nullptr;
};

}  // namespace brisko
