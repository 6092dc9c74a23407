/*
 * Builds a run's statistics from outside the runner by comparing its state with that of the
 * previous look. `Begin` takes the starting values, `Observe` counts changes after each frame, and
 * `Finish` fixes the length, ending and score. `SetService` adds the online part, and `ToJson` and
 * `Write` put the result out. Changes that come and go between two looks are not counted.
 */
#include "app/RunReport.h"

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/OutputFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"

namespace brisko {

namespace {
constexpr int kEnvironments = 8;
// The runner's index names the environment to come, so the one entered is the one before it,
// wrapping round: 3 gives 2, and 0 gives (0 + 7) % 8 = 7. Adding 7 instead of subtracting 1 keeps
// the remainder from going negative.
int Entered(int nextEnvironment) { return (nextEnvironment + kEnvironments - 1) % kEnvironments; }
}  // namespace

void RunReport::Begin(const LerpMover& lerp, std::uint64_t seed, double seconds) {
  mSeed = seed;
  mSeconds = seconds;
  // `Observe` stops adding environments once this capacity is used up, so the list does not
  // reallocate during play.
  mEnvironments.reserve(256);
  mLastEnv = lerp.EnvIndex();
  mEnvironments.push_back(Entered(mLastEnv));
  mLastIndex = lerp.Index();
  mLastMagnet = lerp.MagnetTicks();
  mLastShield = lerp.ShieldTicks();
  mLastBoost = lerp.BoostTicks();
  mLastAtm = lerp.wiring().WheelPanel != nullptr && lerp.wiring().WheelPanel->activeSelf();
}

void RunReport::Observe(const LerpMover& lerp) {
  // The last length above zero is kept, so a moment without a track does not wipe the figure. For
  // the lap test, a fall from 95 to 2 on 100 points is 93, more than half, and counts; a fall from
  // 50 to 40 does not.
  if (lerp.Len() > 0) mPointsPerLap = lerp.Len();
  // Passing point 0 starts a new lap.
  if (lerp.Index() < mLastIndex && mLastIndex - lerp.Index() > lerp.Len() / 2) ++mLaps;
  mLastIndex = lerp.Index();
  if (lerp.EnvIndex() != mLastEnv && mEnvironments.size() < mEnvironments.capacity()) {
    mLastEnv = lerp.EnvIndex();
    mEnvironments.push_back(Entered(mLastEnv));
  }
  // A pickup restarts its power-up's timer.
  if (lerp.MagnetTicks() < mLastMagnet) ++mMagnets;
  if (lerp.ShieldTicks() < mLastShield) ++mShields;
  if (lerp.BoostTicks() < mLastBoost) ++mBoosts;
  // A cash machine stops the run at the wheel.
  const bool atWheel = lerp.wiring().WheelPanel != nullptr && lerp.wiring().WheelPanel->activeSelf();
  // Counted on the frame the wheel appears, so a panel that stays open for many frames is one cash
  // machine. Deaths and revives below are counted on the same kind of edge.
  if (atWheel && !mLastAtm) ++mCashMachines;
  mLastMagnet = lerp.MagnetTicks();
  mLastShield = lerp.ShieldTicks();
  mLastBoost = lerp.BoostTicks();
  mLastAtm = atWheel;
  // The death and revive animations run while their counters are below 10.
  const bool dying = lerp.DieBounce() < 10;
  const bool rising = lerp.RiseUp() < 10;
  if (dying && !mLastDying) ++mDeaths;
  if (rising && !mLastRising) ++mRevives;
  mLastDying = dying;
  mLastRising = rising;
  mDistance = ScoreManager::Distance();
  mCoins = ScoreManager::CoinCount();
}

void RunReport::Finish(std::int64_t fixedSteps, const char* endedBy) {
  mFixedSteps = fixedSteps;
  mEndedBy = endedBy;
  mDistance = ScoreManager::Distance();
  mCoins = ScoreManager::CoinCount();
}

void RunReport::SetService(std::string playSession, std::vector<ServiceCall> calls) {
  mOnline = true;
  mPlaySession = std::move(playSession);
  mServiceCalls = std::move(calls);
}

std::string RunReport::ToJson() const {
  nlohmann::ordered_json j;
  // The ordered JSON type writes keys in the order they are set here.
  j["seed"] = mSeed;
  // The time played; the limit asked for beside it.
  j["seconds"] = static_cast<double>(mFixedSteps) / Time::kFixedStepsPerSecond;
  j["seconds_asked"] = mSeconds;
  j["fixed_steps"] = mFixedSteps;
  j["ended_by"] = mEndedBy;
  j["distance"] = mDistance;
  j["coins"] = mCoins;
  j["laps"] = mLaps;
  j["points_per_lap"] = mPointsPerLap;
  j["environments"] = mEnvironments;
  j["powerups"] = {{"magnet", mMagnets}, {"shield", mShields}, {"boost", mBoosts}, {"cash_machine", mCashMachines}};
  j["deaths"] = mDeaths;
  j["revives"] = mRevives;
  // An offline report lacks these keys altogether. Online, a best score that could not be had is
  // written as null, which tells it apart from a score of 0.
  if (mOnline) {
    j["play_session"] = mPlaySession;
    auto& calls = j["service_calls"] = nlohmann::ordered_json::array();
    for (const ServiceCall& call : mServiceCalls) calls.push_back({{"path", call.path}, {"status", call.status}});
    j["best_score_after"] = mBestScoreAfter ? nlohmann::ordered_json(*mBestScoreAfter) : nlohmann::ordered_json();
  }
  return j.dump(2) + "\n";
}

bool RunReport::Write(const std::string& path, std::string& error) const {
  if (WriteOutputFile(path, ToJson())) return true;
  error = "cannot write the report " + path;
  return false;
}

}  // namespace brisko
