#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace brisko {

// Counters and histograms bumped on hot paths: relaxed atomics only, no
// lock. A scrape reads each value on its own, so a histogram's count and
// sum may be a moment apart; dashboards take rates over minutes.
class Counter {
 public:
  void Add(std::uint64_t amount = 1) noexcept { mValue.fetch_add(amount, std::memory_order_relaxed); }
  [[nodiscard]] std::uint64_t Value() const noexcept { return mValue.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::uint64_t> mValue{0};
};

// Durations in microseconds, in fixed buckets from half a millisecond to
// ten seconds (the gateways' and the commits' range as well as requests').
class LatencyHistogram {
 public:
  static constexpr std::array<std::int64_t, 14> kBoundsMicros{500,       1'000,     2'500,     5'000,     10'000,
                                                              25'000,    50'000,    100'000,   250'000,   500'000,
                                                              1'000'000, 2'500'000, 5'000'000, 10'000'000};

  void Observe(std::int64_t micros) noexcept {
    std::size_t bucket = 0;
    while (bucket < kBoundsMicros.size() && micros > kBoundsMicros[bucket]) ++bucket;
    mBuckets[bucket].Add();  // the last one is +Inf
    mSumMicros.Add(static_cast<std::uint64_t>(micros < 0 ? 0 : micros));
  }
  // Observations in bucket `i` alone (not cumulative); i == size() is +Inf.
  [[nodiscard]] std::uint64_t InBucket(std::size_t i) const noexcept { return mBuckets[i].Value(); }
  [[nodiscard]] std::uint64_t SumMicros() const noexcept { return mSumMicros.Value(); }

 private:
  std::array<Counter, kBoundsMicros.size() + 1> mBuckets;
  Counter mSumMicros;
};

}  // namespace brisko
