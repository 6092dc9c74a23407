#pragma once

#include "platform/core/Component.h"

namespace brisko {

// The reference coin: spins 1 degree per fixed step about its second axis;
// every other coin copies its rotation when shown, so all spin in step.
class CoinsRef : public Component {
 public:
  [[nodiscard]] static CoinsRef* Instance() { return sInstance; }

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  static inline CoinsRef* sInstance = nullptr;
};

}  // namespace brisko
