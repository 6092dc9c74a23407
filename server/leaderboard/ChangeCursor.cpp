#include "server/leaderboard/ChangeCursor.h"

namespace brisko {

void ChangeCursor::Saw(std::int64_t seq) {
  if (seq > mSettled) mSeenAbove.insert(seq);
}

void ChangeCursor::Settle(Clock::time_point now) {
  for (;;) {
    while (!mSeenAbove.empty() && *mSeenAbove.begin() == mSettled + 1) {
      ++mSettled;
      mSeenAbove.erase(mSeenAbove.begin());
      mGapSince.reset();
    }
    if (mSeenAbove.empty()) {
      mGapSince.reset();
      return;
    }
    if (!mGapSince) mGapSince = now;
    if (now - *mGapSince < mGrace) return;
    // Given up: that number belongs to a transaction that never committed.
    mSettled = *mSeenAbove.begin() - 1;
    mGapSince.reset();
  }
}

}  // namespace brisko
