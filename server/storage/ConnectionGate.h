#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "server/storage/Connection.h"

namespace brisko {

// What the database's connections went through, for the service's metrics.
struct DatabaseCounters {
  std::atomic<std::uint64_t> reconnects{0};  // connections opened in place of lost ones
  std::atomic<std::uint64_t> errors{0};      // failed connects and connections found broken
};

// How long the gate waits before trying the database again after a failed
// connect: doubling from `first` up to `longest`, so a database that is
// back is found within `longest`.
struct ReconnectBackoff {
  std::chrono::milliseconds first{50};
  std::chrono::milliseconds longest{1000};
};

// Every connection to one database is opened through its gate. After a
// failed connect, further connects fail at once (with the last error) until
// the back-off has passed, and then one caller tries: an outage costs the
// database one connect per back-off, not one per request. It logs an
// outage once, when the first connection is lost or a connect fails, and
// once more when a connect succeeds again; outages within seconds of a
// logged one are only counted.
class ConnectionGate {
 public:
  using Factory = std::function<std::unique_ptr<Connection>()>;
  explicit ConnectionGate(ReconnectBackoff backoff = {}) : mBackoff(backoff) {}

  // A new connection from `open`; throws SqlError (ConnectionLost) when
  // the database cannot be reached, or is still in its back-off.
  std::unique_ptr<Connection> Open(const Factory& open);
  // A connection that was found broken is being dropped.
  void Dropped();

  [[nodiscard]] const DatabaseCounters& Counters() const noexcept { return mCounters; }

 private:
  void BeginOutage(const std::string& why);

  using Clock = std::chrono::steady_clock;
  ReconnectBackoff mBackoff;
  DatabaseCounters mCounters;
  std::mutex mMutex;
  bool mOutage = false;
  bool mOutageLogged = false;  // its start was logged, so its end is too
  Clock::time_point mOutageStart;
  Clock::time_point mLastWarning;
  Clock::time_point mNextTry;  // while failing: no connect is tried before this
  std::chrono::milliseconds mDelay{0};
  std::string mLastError;
  std::uint64_t mOwed = 0;  // dropped connections not yet opened again
};

}  // namespace brisko
