#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Transform;

// A spinning coin: in step with the reference coin, 1 degree per fixed step
// about its second axis.
class Coins : public Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  // A hundred coins turn every step: their transform is kept at hand.
  Transform* mTransform = nullptr;
};

}  // namespace brisko
