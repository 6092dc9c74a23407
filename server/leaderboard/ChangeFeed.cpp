/*
 * Loads all players into the index, then repeats one step on a thread: read the changes above the
 * cursor, apply them, and let the cursor settle. Start runs the first step itself before the
 * thread exists, so the cursor is used by one thread at a time and needs no lock. Only the stop
 * flag is shared, under its mutex.
 */
#include "server/leaderboard/ChangeFeed.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

// Changes written while a node starts may commit with lower numbers than
// the newest one it saw (several writers): it reads back this far once.
constexpr std::int64_t kStartOverlap = 4096;
constexpr auto kPruneEvery = std::chrono::minutes(1);
constexpr std::int64_t kKeepMicros = 3600LL * 1'000'000;

}  // namespace

ChangeFeed::ChangeFeed(PlayerStore& store, PlayerIndex& index, WriteQueue& writes, std::chrono::milliseconds interval)
    : mStore(store), mIndex(index), mWrites(writes), mInterval(interval) {}

ChangeFeed::~ChangeFeed() { Stop(); }

void ChangeFeed::Start() {
  // Taken before the load, so changes written during it are read afterwards.
  const std::int64_t last = mStore.LastChange();
  mStore.ForEachPlayer([this](const PlayerRecord& player) { mIndex.Apply({0, player}); });
  // With a last change of 5000 reading begins above 904; with 100 it begins above 0.
  mCursor = ChangeCursor(std::max<std::int64_t>(0, last - kStartOverlap));
  ReadChanges();
  mThread = std::thread([this] { Follow(); });
}

void ChangeFeed::Stop() {
  {
    std::lock_guard lock(mStopMutex);
    mStopping = true;
  }
  mStopSignal.notify_all();
  if (mThread.joinable()) mThread.join();
}

void ChangeFeed::ReadChanges() {
  for (const PlayerChange& change : mStore.ChangesAfter(mCursor.From())) {
    mIndex.Apply(change);
    mCursor.Saw(change.seq);
  }
  mCursor.Settle(ChangeCursor::Clock::now());
}

void ChangeFeed::Follow() {
  auto nextPrune = std::chrono::steady_clock::now() + kPruneEvery;
  std::unique_lock lock(mStopMutex);
  while (!mStopSignal.wait_for(lock, mInterval, [this] { return mStopping; })) {
    // Released while reading so that Stop can set the flag at once; it then waits in join for the
    // step to end.
    lock.unlock();
    try {
      ReadChanges();
      if (std::chrono::steady_clock::now() >= nextPrune) {
        nextPrune = std::chrono::steady_clock::now() + kPruneEvery;
        const std::int64_t before = NowMicros() - kKeepMicros;
        mWrites.Submit({[before](Connection& c) { PlayerStore::ForgetChangesBefore(c, before); },
                        [](std::exception_ptr) {}, std::nullopt});
      }
      if (mWarned) LogInfo("reading other nodes' player changes works again");
      mFailing = mWarned = false;
    } catch (const std::exception& e) {
      // A lost database is logged by its connections' gate, once an outage.
      const auto* sql = dynamic_cast<const SqlError*>(&e);
      // A lost connection still sets mFailing, so later errors of the same run stay quiet too.
      if (!mFailing && !(sql != nullptr && sql->connectionLost())) {
        LogWarn(std::string("reading other nodes' player changes failed, trying again quietly: ") + e.what());
        mWarned = true;
      }
      mFailing = true;
    }
    lock.lock();
  }
}

}  // namespace brisko
