#pragma once

#include "engine/render/DrawPreparer.h"

namespace brisko {

// Turns its object about its third axis at a steady rate of game time, set
// only for frames that are drawn: a spinning decoration (a pickup's shape)
// costs a run's steps nothing.
class DrawnSpin : public DrawPreparer {
 public:
  float degreesPerSecond = 90;

  void PrepareDraw() override;
};

}  // namespace brisko
