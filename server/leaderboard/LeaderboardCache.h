#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/storage/Records.h"
#include "server/storage/Repository.h"

namespace brisko {

// The overall leaderboard, served from memory. The top list (as ready JSON)
// is reloaded every `topRefresh`, the order of all best scores (for the
// caller's rank) every `rankRefresh`. The caller's own best score is always
// the stored one; only others' moves reach their rank a little late.
class LeaderboardCache {
 public:
  LeaderboardCache(Repository& repository, int size, std::chrono::milliseconds topRefresh,
                   std::chrono::milliseconds rankRefresh);
  ~LeaderboardCache();
  LeaderboardCache(const LeaderboardCache&) = delete;
  LeaderboardCache& operator=(const LeaderboardCache&) = delete;

  // Loads both once, then keeps them fresh on a thread of its own.
  void Start();
  // The reply body of the leaderboard call for this player.
  [[nodiscard]] std::string ReplyFor(const UserRecord& user) const;

 private:
  void RefreshTop();
  void RefreshRanks();
  void RefreshLoop();

  Repository& mRepository;
  int mSize;
  std::chrono::milliseconds mTopRefresh;
  std::chrono::milliseconds mRankRefresh;

  mutable std::mutex mMutex;
  std::shared_ptr<const std::string> mTopJson;
  std::shared_ptr<const std::vector<RankKey>> mRanks;

  std::mutex mStopMutex;
  std::condition_variable mStopSignal;
  bool mStopping = false;
  std::thread mThread;
};

}  // namespace brisko
