#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace brisko {

class Material;

// The flash's inert sibling: it only rewinds its counter when enabled.
class SFX : public Component {
 public:
  std::shared_ptr<Material> RefMat;
  std::shared_ptr<Material> Mat;
  bool Positive = false;

  void OnEnable() override { mStartToFinishTicks = 0; }

 private:
  int mStartToFinishTicks = 0;
  float mSmoothStep = 0;
};

}  // namespace brisko
