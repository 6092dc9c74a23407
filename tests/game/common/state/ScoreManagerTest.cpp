/*
 * Runs ScoreManager's counters through a table holding each one's getter, setter and a pointer to
 * its stored word. One test shows that values survive a set and a get, another that the stored
 * word differs from the value, and the last checks the scrambling pair on its own. The counters
 * are static, so the tests leave their last values in them and nothing here may rely on a starting
 * value.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "game/common/state/ScoreManager.h"

namespace brisko {

struct ScoreManagerRawFields {
  struct Counter {
    const char* name;
    int (*get)();
    void (*set)(int);
    const std::uint32_t* raw;  // the field as a memory editor would see it
  };

  static const std::vector<Counter>& Counters() {
    using S = ScoreManager;
    // The getter, setter and field in a row must belong to the same counter. A new counter needs a
    // row here to be covered by the tests. The list is built on the first call, so kCounters can
    // bind to it during static initialisation.
    static const std::vector<Counter> counters{
        {"RemainingCoinCount", S::RemainingCoinCount, S::SetRemainingCoinCount, &S::mRemainingCoinCount},
        {"RemainingDiamonds", S::RemainingDiamonds, S::SetRemainingDiamonds, &S::mRemainingDiamonds},
        {"CoinCount", S::CoinCount, S::SetCoinCount, &S::mCoinCount},
        {"Distance", S::Distance, S::SetDistance, &S::mDistance},
        {"MultiplyVal", S::MultiplyVal, S::SetMultiplyVal, &S::mMultiplyVal},
        {"ShieldVal", S::ShieldVal, S::SetShieldVal, &S::mShieldVal},
        {"MagnetVal", S::MagnetVal, S::SetMagnetVal, &S::mMagnetVal},
        {"BoostVal", S::BoostVal, S::SetBoostVal, &S::mBoostVal},
        {"HighScore", S::HighScore, S::SetHighScore, &S::mHighScore},
        {"HighScoreAR", S::HighScoreAR, S::SetHighScoreAR, &S::mHighScoreAR},
        {"CoinReviveCount", S::CoinReviveCount, S::SetCoinReviveCount, &S::mCoinReviveCount},
        {"DrawPointReviveCount", S::DrawPointReviveCount, S::SetDrawPointReviveCount, &S::mDrawPointReviveCount},
        {"DataPackReviveCount", S::DataPackReviveCount, S::SetDataPackReviveCount, &S::mDataPackReviveCount},
        {"ScractchCardReviveCount", S::ScractchCardReviveCount, S::SetScractchCardReviveCount,
         &S::mScractchCardReviveCount},
    };
    return counters;
  }
};

namespace {

using Counter = ScoreManagerRawFields::Counter;
const std::vector<Counter>& kCounters = ScoreManagerRawFields::Counters();

TEST(ScoreManager, EveryCounterRoundTripsEveryKindOfValue) {
  // The extremes show that no bit or sign is lost between int and the unsigned word.
  for (int value : {INT_MIN, INT_MIN + 1, -1, 0, 1, 1000, INT_MAX - 1, INT_MAX}) {
    // Each counter gets its own value, so a setter or getter using another counter's field shows.
    const auto own = [value](std::size_t i) { return value ^ static_cast<int>(i); };
    // All counters are set before any is read; in a single loop, a setter that overwrote another
    // counter's field could go unnoticed. For 1000, the counter at index 3 gets 1000 ^ 3 = 1003.
    for (std::size_t i = 0; i < kCounters.size(); ++i) kCounters[i].set(own(i));
    for (std::size_t i = 0; i < kCounters.size(); ++i) {
      EXPECT_EQ(kCounters[i].get(), own(i)) << kCounters[i].name << " with " << own(i);
    }
  }
}

TEST(ScoreManager, NoCounterIsHeldInPlainForm) {
  for (const Counter& counter : kCounters) {
    // Zero matters as much as the rest: a cleared counter must not be stored as a plain 0. The
    // cast compares bit patterns, so -1 is checked against 0xFFFFFFFF.
    for (int value : {0, 1, 1000, -1}) {
      counter.set(value);
      EXPECT_NE(*counter.raw, static_cast<std::uint32_t>(value)) << counter.name << " with " << value;
    }
  }
}

TEST(CounterScrambling, IsABijectionOnSampledWords) {
  // Neighbouring values must not collide, and every raw word must decode.
  for (std::uint32_t raw = 0; raw < 100'000; ++raw) {
    // Getting each word back means no two sampled words decode to the same value. The complement
    // covers the top of the range, from 0xFFFFFFFF down to 0xFFFE7960. ASSERT stops at the first
    // mismatch, which avoids up to 200,000 messages.
    ASSERT_EQ(ScrambleCounter(UnscrambleCounter(raw)), raw);
    ASSERT_EQ(ScrambleCounter(UnscrambleCounter(~raw)), ~raw);
  }
}

}  // namespace
}  // namespace brisko
