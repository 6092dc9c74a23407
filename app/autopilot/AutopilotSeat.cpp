/*
 * Keeps at most one pilot seated, trying the runner's first and the AR one otherwise; both are
 * dropped before each choice and on unload.
 */
#include "app/autopilot/AutopilotSeat.h"

#include "game/runner/LerpMover.h"

namespace brisko {

void AutopilotSeat::Seat(Scene& scene) {
  mRunner.reset();
  mAr.reset();
  if (LerpMover::Instance() != nullptr) {
    mRunner.emplace(scene);
  } else if (ArAutopilot::Plays(scene)) {
    mAr.emplace(scene);
  }
}

void AutopilotSeat::Frame(std::int64_t frame) {
  if (mRunner) mRunner->Frame(frame, nullptr);
  if (mAr) mAr->Frame(frame);
}

void AutopilotSeat::OnSceneUnloading(Scene& /*scene*/) {
  mRunner.reset();
  mAr.reset();
}

}  // namespace brisko
