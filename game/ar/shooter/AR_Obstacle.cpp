/*
 * Scales an object in or out by counting fixed steps. SpawnOB and RemoveOB reset a tick counter
 * and enable the component; FixedUpdate eases the scale and disables the component again at the
 * last step.
 */
#include "game/ar/shooter/AR_Obstacle.h"

#include "engine/core/Transform.h"

namespace brisko {

void AR_Obstacle::Awake() {
  // The scale on waking is the full size, so it has to be read before SpawnOB sets it to zero.
  mLocalScale = transform().localScale();
  mSpawnTicks = mRemoveTicks = kSteps;
}

void AR_Obstacle::SpawnOB() {
  transform().SetLocalScale(Vector3(0));
  mSpawnTicks = 0;
  SetEnabled(true);
}

void AR_Obstacle::RemoveOB() {
  mRemoveTicks = 0;
  SetEnabled(true);
}

void AR_Obstacle::FixedUpdate() {
  if (mSpawnTicks < kSteps) {
    ++mSpawnTicks;
    mSmoothStep = Smooth(static_cast<float>(mSpawnTicks) / kSteps);
    transform().SetLocalScale(mLocalScale * mSmoothStep);
    if (mSpawnTicks == kSteps) {
      transform().SetLocalScale(mLocalScale);
      SetEnabled(false);
    }
    return;
  }
  if (mRemoveTicks < kSteps) {
    ++mRemoveTicks;
    mSmoothStep = 1 - Smooth(static_cast<float>(mRemoveTicks) / kSteps);
    transform().SetLocalScale(mLocalScale * mSmoothStep);
    if (mRemoveTicks == kSteps) {
      transform().SetLocalScale(Vector3(0));
      transform().SetPosition(kPutAway);
      SetEnabled(false);
    }
  }
}

}  // namespace brisko
