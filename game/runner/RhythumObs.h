#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace brisko {

class Transform;

// Steps every piece one cross position every 20 fixed steps
// (-2 -> 0 -> +2 -> -2).
class RhythumObs : public Component {
 public:
  static constexpr int kStepEvery = 20;

  std::vector<Transform*> ob_Ary;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  int mOb_Timer = 0;
};

}  // namespace brisko
