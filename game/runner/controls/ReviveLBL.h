#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Label;

// The notice shown after a paid revive: "Revive Dis :" and `RevVal`, faded
// in and out like the in-game notification, then hidden with its label.
class ReviveLBL : public Component {
 public:
  int RevVal = 0;
  Label* text = nullptr;

  void OnEnable() override;
  void Update() override;

 private:
  float mTimeLimit = 0;
  float mSmoothStep = 0;
};

}  // namespace brisko
