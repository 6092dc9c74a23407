/*
 * Prints the runner's state as one line of JSON for each fixed step, and does nothing until both
 * `out` and `lerp` are set.
 */
#include "app/RunTrace.h"

#include "engine/core/Time.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"

namespace brisko {

void RunTrace::FixedUpdate() {
  if (out == nullptr || lerp == nullptr) return;
  const LerpMover& l = *lerp;
  // Nine significant digits are enough to give back the exact float, so traces can be compared
  // closely. The step number is raised before printing, so the first line is step 1.
  std::fprintf(out,
               "{\"step\":%lld,\"mIndex\":%d,\"t\":%.9g,\"mCurrentLane\":%.9g,\"mJumpVal\":%.9g,"
               "\"mCurrentRotationID\":%d,\"MAX_VEL\":%.9g,\"timeScale\":%.9g,\"Distance\":%d,\"CoinCount\":%d,"
               "\"mMagnetTicks\":%d,\"mBoostTicks\":%d,\"mShieldTicks\":%d,\"InstructionID\":%d}\n",
               ++mStep, l.Index(), static_cast<double>(l.t), static_cast<double>(l.CurrentLane()),
               static_cast<double>(l.JumpVal()), l.CurrentRotationID(), static_cast<double>(l.MAX_VEL),
               static_cast<double>(Time::timeScale), ScoreManager::Distance(), ScoreManager::CoinCount(),
               l.MagnetTicks(), l.BoostTicks(), l.ShieldTicks(), l.InstructionID);
}

}  // namespace brisko
