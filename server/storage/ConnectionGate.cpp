/*
 * Opens database connections with a back-off and tracks outages for the log and the counters. Open
 * decides under the mutex whether this caller may try, runs the factory with the mutex released,
 * then locks again to record the result. Dropped and a failed Open both start an outage, and a
 * successful Open ends it.
 */
#include "server/storage/ConnectionGate.h"

#include "server/metrics/ServiceMetrics.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "server/storage/SqlTypes.h"

namespace brisko {
namespace {

// Measured from the last logged warning, not the last outage: after a warning at 0 s, an outage at
// 4 s stays quiet and one at 12 s is logged.
constexpr auto kQuietAfterWarning = std::chrono::seconds(10);

}  // namespace

std::unique_ptr<Connection> ConnectionGate::Open(const Factory& open) {
  {
    std::lock_guard lock(mMutex);
    const auto now = Clock::now();
    if (mDelay.count() > 0) {
      if (now < mNextTry) throw SqlError("the database is unreachable: " + mLastError, SqlFailure::ConnectionLost);
      // This caller tries; the others keep failing at once meanwhile.
      mNextTry = now + mDelay;
    }
  }
  try {
    // Runs unlocked, so a slow connect does not hold up callers that are to fail at once.
    auto connection = open();
    std::lock_guard lock(mMutex);
    mDelay = std::chrono::milliseconds(0);
    // One open settles one lost connection: after three drops, the next three opens count as
    // reconnects and a fourth does not.
    if (mOwed > 0) {
      --mOwed;
      ++mCounters.reconnects;
      Metrics().database.reconnects.Add();
    }
    if (mOutage && mOutageLogged) {
      const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - mOutageStart);
      LogInfo("reconnected to the database after {} ms", lasted.count());
    }
    mOutage = false;
    return connection;
  } catch (const std::exception& e) {
    std::lock_guard lock(mMutex);
    ++mCounters.errors;
    Metrics().database.Error(DatabaseError::Connect);
    mLastError = e.what();
    // The default back-off gives 50, 100, 200, 400, 800 and then 1000 ms for failures in a row.
    mDelay = mDelay.count() == 0 ? mBackoff.first : std::min(mDelay * 2, mBackoff.longest);
    mNextTry = Clock::now() + mDelay;
    BeginOutage(mLastError);
    throw SqlError(mLastError, SqlFailure::ConnectionLost);
  }
}

// Leaves the back-off alone, so the next Open may still try at once.
void ConnectionGate::Dropped() {
  std::lock_guard lock(mMutex);
  ++mCounters.errors;
  ++mOwed;
  BeginOutage("a connection to the database was lost");
}

// The caller must hold mMutex.
void ConnectionGate::BeginOutage(const std::string& why) {
  if (mOutage) return;
  mOutage = true;
  mOutageStart = Clock::now();
  // Connections lost one after another (every backend ended at once) are
  // one outage in the log, as is a database that comes and goes.
  mOutageLogged = mLastWarning == Clock::time_point{} || mOutageStart - mLastWarning >= kQuietAfterWarning;
  if (!mOutageLogged) return;
  mLastWarning = mOutageStart;
  LogWarn("database connection failed ({}); opening new ones with back-off, quietly until one succeeds", why);
}

}  // namespace brisko
