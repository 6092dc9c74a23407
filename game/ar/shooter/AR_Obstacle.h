#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

// Grows an object of the shooter's scene in from nothing, or shrinks it
// out and puts it away, over 50 fixed steps; idle otherwise.
class AR_Obstacle : public Component {
 public:
  static constexpr int kSteps = 50;
  static constexpr Vector3 kPutAway{1000, 0, 0};

  void SpawnOB();
  void RemoveOB();

  void Awake() override;
  void FixedUpdate() override;

  [[nodiscard]] Vector3 fullScale() const { return mLocalScale; }

 private:
  int mSpawnTicks = kSteps;
  int mRemoveTicks = kSteps;
  float mSmoothStep = 0;
  Vector3 mLocalScale{1, 1, 1};
};

}  // namespace brisko
