#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <set>

namespace brisko {

// Where a node stands in the numbered changes of `player_changes`. On
// PostgreSQL, numbers are taken when a transaction writes but become
// visible when it commits, so a lower number can appear after a higher
// one: the cursor keeps reading from below such a gap until it is filled,
// or for `grace` at most (the numbers of a transaction that rolled back
// never appear). Reading a change twice is harmless: a change carries the
// player's whole row, and the index keeps the newest.
class ChangeCursor {
 public:
  using Clock = std::chrono::steady_clock;

  explicit ChangeCursor(std::int64_t settled, Clock::duration grace = std::chrono::seconds(3))
      : mSettled(settled), mGrace(grace) {}

  // Read the changes numbered above this.
  [[nodiscard]] std::int64_t From() const noexcept { return mSettled; }
  void Saw(std::int64_t seq);
  // Moves past what was seen without gaps, and past gaps older than the grace.
  void Settle(Clock::time_point now);

 private:
  std::int64_t mSettled;  // every number up to this is seen or given up
  Clock::duration mGrace;
  std::set<std::int64_t> mSeenAbove;
  std::optional<Clock::time_point> mGapSince;
};

}  // namespace brisko
