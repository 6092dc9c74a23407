#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Label;

// The celebration of a new best score: enabling it shows its banner, which
// pulses in size and glows from gold to white for as long as it is on.
// Counts real time.
class ScoreCelebration : public Component {
 public:
  Label* banner = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float mSeconds = 0;
};

}  // namespace brisko
