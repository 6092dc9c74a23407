/*
 * Runs checkpoints on a background thread that sleeps until a commit reports a log of 1000 pages
 * or more. Reports that arrive before the thread wakes share one pending flag and so lead to one
 * checkpoint. Both flags are guarded by mMutex, and stopping wins over a pending checkpoint.
 */
#include "server/storage/SqliteCheckpointer.h"

#include "platform/log/Log.h"

namespace brisko {
namespace {

// SQLite's own threshold for checkpointing.
constexpr int kCheckpointPages = 1000;

}  // namespace

SqliteCheckpointer::SqliteCheckpointer(const std::string& path)
    : mConnection(std::make_unique<SqliteConnection>(path, SqliteConnection::Role::Checkpointer)),
      mThread([this] { Loop(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  mThread.join();
}

void SqliteCheckpointer::LogGrew(int pages) {
  if (pages < kCheckpointPages) return;
  {
    std::lock_guard lock(mMutex);
    mPending = true;
  }
  mWake.notify_one();
}

void SqliteCheckpointer::Loop() {
  std::unique_lock lock(mMutex);
  for (;;) {
    mWake.wait(lock, [this] { return mStopping || mPending; });
    if (mStopping) return;
    // Cleared before the copy, so growth reported meanwhile leads to another round; unlocked
    // during it, so LogGrew does not hold up the writer.
    mPending = false;
    lock.unlock();
    // Passive: copies what no reader still needs and never blocks the writer.
    try {
      mConnection->RunScript("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const SqlError& e) {
      LogWarn(std::string("checkpoint failed, the log keeps growing until the next one: ") + e.what());
    }
    lock.lock();
  }
}

}  // namespace brisko
