#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace brisko {

class TrackAssetManager;
class Transform;

// Shuffles its pieces across the track every 20 fixed steps: a random piece
// to +2, the next to 0 and the one after to -2.
class DyanmicObs : public Component {
 public:
  static constexpr int kShuffleEvery = 20;

  std::vector<Transform*> ob_Ary;
  TrackAssetManager* trackAssetManager = nullptr;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  int mOb_Timer = kShuffleEvery - 1;
  int i = 0;
  bool isStaticOB = false;
};

}  // namespace brisko
