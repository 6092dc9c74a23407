#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace brisko {

// Logins per client address in a sliding minute, kept in this process. (The
// per-number limit lives in the database, so it holds across nodes.)
class AddressRateLimiter {
 public:
  explicit AddressRateLimiter(int perMinute) : mPerMinute(perMinute) {}

  // Counts an attempt at `nowMicros`; false when it goes over the limit.
  [[nodiscard]] bool Allow(const std::string& address, std::int64_t nowMicros);

 private:
  int mPerMinute;
  std::mutex mMutex;
  std::unordered_map<std::string, std::deque<std::int64_t>> mAttempts;
  std::int64_t mLastSweep = 0;
};

}  // namespace brisko
