#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Scene-wide settings of the track's obstacles.
class TrackAssetManager : public Component {
 public:
  // Shuffling obstacles settle after their first shuffle.
  bool isStaticObs = false;
};

}  // namespace brisko
