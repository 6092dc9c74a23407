/*
 * Turns counters that only grow into rows per hour. A thread wakes at each interval and calls
 * Flush, which compares the counters with mWritten, the values already stored, and adds the
 * difference. Stop ends the thread and flushes once more.
 */
#include "server/metrics/RouteHourlyCounts.h"

#include <vector>

#include "engine/log/Log.h"
#include "server/storage/Clock.h"
#include "server/storage/RouteCountStore.h"

namespace brisko {
namespace {

constexpr std::int64_t kHour = 3600LL * 1'000'000;

}  // namespace

RouteHourlyCounts::RouteHourlyCounts(const RequestMetrics& requests, Database& database,
                                     std::chrono::milliseconds interval)
    : mRequests(requests), mDatabase(database), mInterval(interval) {}

RouteHourlyCounts::~RouteHourlyCounts() { Stop(); }

void RouteHourlyCounts::Start() {
  if (mThread.joinable()) return;
  mStopping = false;
  mThread = std::thread([this] {
    std::unique_lock lock(mStopMutex);
    // The predicate sends a spurious wake back to waiting, and notices a stop that was signalled
    // before the wait began.
    while (!mStopSignal.wait_for(lock, mInterval, [this] { return mStopping; })) {
      // Released during the write, so Stop can set its flag without waiting for the database.
      lock.unlock();
      Flush(NowMicros());
      lock.lock();
    }
  });
}

void RouteHourlyCounts::Stop() {
  if (!mThread.joinable()) return;
  {
    std::lock_guard lock(mStopMutex);
    mStopping = true;
  }
  mStopSignal.notify_all();
  mThread.join();
  Flush(NowMicros());
}

void RouteHourlyCounts::Flush(std::int64_t now) {
  std::lock_guard lock(mFlushMutex);
  std::vector<RouteCount> growth;
  std::vector<std::pair<std::pair<std::string, std::string>, Seen>> reached;
  for (const RequestMetrics::Outcomes& o : mRequests.ByRoute()) {
    auto key = std::make_pair(o.method, o.pattern);
    const Seen& before = mWritten[key];
    if (o.answers == before.answers) continue;
    // The time is rounded down to the hour, so 10:59 goes into the row of 10:00. With 120 answers
    // now and 100 already written, the row grows by 20.
    growth.push_back({now - now % kHour, o.method, o.pattern, static_cast<std::int64_t>(o.answers - before.answers),
                      static_cast<std::int64_t>(o.clientErrors - before.clientErrors),
                      static_cast<std::int64_t>(o.serverErrors - before.serverErrors)});
    // Set aside until the write succeeds; mWritten must not move ahead of the database, or a
    // failed round's growth would be lost.
    reached.emplace_back(std::move(key), Seen{o.answers, o.clientErrors, o.serverErrors});
  }
  if (growth.empty()) return;
  try {
    mDatabase.Writes().RunAndWait([&](Connection& c) { RouteCountStore::Add(c, growth); });
  } catch (const std::exception& e) {
    LogWarn(std::string("route counts not written, kept for the next round: ") + e.what());
    return;
  }
  for (auto& [key, seen] : reached) mWritten[key] = seen;
}

}  // namespace brisko
