#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Label;

// On the profile panel: each time it is shown, fills its six labels from
// the stored identity and the game state: the greeting, coins, draw points,
// best score, mobile number and best AR score.
class ProfileEnable : public Component {
 public:
  Label* LblAry[6] = {};

  void OnEnable() override;
};

}  // namespace brisko
