#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace brisko {

class Material;

// The short flash shown on a pick-up: grows and fades over 20 fixed steps,
// then parks out of sight and switches itself off.
class SFX_C : public Component {
 public:
  static constexpr int kSteps = 20;

  std::shared_ptr<Material> Mat;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  int mStartToFinishTicks = 0;
  float mSmoothStep = 0;
};

}  // namespace brisko
