/*
 * Keeps a queue of accepted attempt times per address, oldest first, and drops those a minute old
 * before counting. One mutex covers the queues and the sweep time.
 */
#include "server/auth/AddressRateLimiter.h"

namespace brisko {

bool AddressRateLimiter::Allow(const std::string& address, std::int64_t nowMicros) {
  constexpr std::int64_t kMinute = 60'000'000;
  std::lock_guard lock(mMutex);
  if (nowMicros - mLastSweep > kMinute) {
    // Forget addresses that went quiet, so the table cannot grow without end.
    for (auto it = mAttempts.begin(); it != mAttempts.end();) {
      it = (it->second.empty() || it->second.back() <= nowMicros - kMinute) ? mAttempts.erase(it) : std::next(it);
    }
    mLastSweep = nowMicros;
  }
  auto& times = mAttempts[address];
  while (!times.empty() && times.front() <= nowMicros - kMinute) times.pop_front();
  // A refused attempt is not recorded, so retrying while blocked does not lengthen the block.
  if (static_cast<int>(times.size()) >= mPerMinute) return false;
  times.push_back(nowMicros);
  return true;
}

}  // namespace brisko
