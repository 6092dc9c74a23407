#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace brisko {

class Transform;

// Shows only its first Limit pieces; each time it is hidden one shown piece
// hands its place to a hidden one, so the obstacle changes between laps.
class IllusionObs : public Component {
 public:
  static constexpr float kOutOfSight = -10000.0f;

  std::vector<Transform*> ob_Ary;
  int Limit = 1;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int ind = 0;
  int jth = 0;
};

}  // namespace brisko
