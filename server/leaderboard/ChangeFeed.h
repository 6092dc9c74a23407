#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/leaderboard/ChangeCursor.h"
#include "server/leaderboard/PlayerIndex.h"
#include "server/storage/PlayerStore.h"
#include "server/storage/WriteQueue.h"

namespace brisko {

// Fills the player index at start and keeps it in step with what other
// nodes (and the admin command) write: it reads `player_changes` every
// `interval` on a thread of its own, and now and then forgets changes old
// enough that every node has read them. A run of failed reads is logged
// once, and its end once.
class ChangeFeed {
 public:
  ChangeFeed(PlayerStore& store, PlayerIndex& index, WriteQueue& writes, std::chrono::milliseconds interval);
  ~ChangeFeed();
  ChangeFeed(const ChangeFeed&) = delete;
  ChangeFeed& operator=(const ChangeFeed&) = delete;

  // Loads every player, then starts following.
  void Start();
  void Stop();

 private:
  void Follow();
  void ReadChanges();

  PlayerStore& mStore;
  PlayerIndex& mIndex;
  WriteQueue& mWrites;
  std::chrono::milliseconds mInterval;
  ChangeCursor mCursor{0};
  bool mFailing = false;  // the last read failed: the next failures are not logged
  bool mWarned = false;   // this run of failures was logged

  std::mutex mStopMutex;
  std::condition_variable mStopSignal;
  bool mStopping = false;
  std::thread mThread;
};

}  // namespace brisko
