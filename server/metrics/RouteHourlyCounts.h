#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "server/metrics/RequestMetrics.h"
#include "server/storage/Database.h"

namespace brisko {

// Keeps each route's answers and errors per hour in the database, so the
// console's series outlive a node's restart and add up every node's: every
// `interval`, on a thread of its own (never on a request's path), the
// counters' growth since the last time goes into the current hour's row
// through the write queue. What a failed write held is counted again next time.
class RouteHourlyCounts {
 public:
  RouteHourlyCounts(const RequestMetrics& requests, Database& database, std::chrono::milliseconds interval);
  ~RouteHourlyCounts();
  RouteHourlyCounts(const RouteHourlyCounts&) = delete;
  RouteHourlyCounts& operator=(const RouteHourlyCounts&) = delete;

  void Start();
  // Stops the thread, writing what was counted since its last round.
  void Stop();
  // Writes the growth since the last call into the hour `now` is in.
  void Flush(std::int64_t now);

 private:
  struct Seen {
    std::uint64_t answers = 0;
    std::uint64_t clientErrors = 0;
    std::uint64_t serverErrors = 0;
  };

  const RequestMetrics& mRequests;
  Database& mDatabase;
  std::chrono::milliseconds mInterval;
  std::mutex mFlushMutex;  // one flush at a time
  std::map<std::pair<std::string, std::string>, Seen> mWritten;

  std::mutex mStopMutex;
  std::condition_variable mStopSignal;
  bool mStopping = false;
  std::thread mThread;
};

}  // namespace brisko
