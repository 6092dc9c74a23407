#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brisko {

class LerpMover;

// What a headless run of the runner did, gathered frame by frame from the
// runner's observable state and written as JSON at the end.
class RunReport {
 public:
  void Begin(const LerpMover& lerp, std::uint64_t seed, double seconds);
  // Looks at the runner after a frame.
  void Observe(const LerpMover& lerp);
  void Finish(std::int64_t fixedSteps, const char* endedBy);

  // An online run's play session and the path and status of each call it
  // made; the report then names them, and the best score the service holds
  // for the player after the run (none when it did not answer).
  struct ServiceCall {
    std::string path;
    long status = 0;
  };
  void SetService(std::string playSession, std::vector<ServiceCall> calls);
  void SetBestScoreAfter(std::optional<int> best) { mBestScoreAfter = best; }

  [[nodiscard]] std::string ToJson() const;
  [[nodiscard]] bool Write(const std::string& path, std::string& error) const;

  [[nodiscard]] int deaths() const { return mDeaths; }

 private:
  std::uint64_t mSeed = 0;
  double mSeconds = 0;
  std::int64_t mFixedSteps = 0;
  std::string mEndedBy;
  int mDistance = 0;
  int mCoins = 0;
  int mLaps = 0;
  int mPointsPerLap = 0;
  std::vector<int> mEnvironments;
  int mMagnets = 0;
  int mShields = 0;
  int mBoosts = 0;
  int mCashMachines = 0;
  int mDeaths = 0;
  int mRevives = 0;
  bool mOnline = false;
  std::string mPlaySession;
  std::vector<ServiceCall> mServiceCalls;
  std::optional<int> mBestScoreAfter;

  int mLastIndex = 0;
  int mLastEnv = 0;
  int mLastMagnet = 0;
  int mLastShield = 0;
  int mLastBoost = 0;
  bool mLastAtm = false;
  bool mLastDying = false;
  bool mLastRising = false;
};

}  // namespace brisko
