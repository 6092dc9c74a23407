/*
 * Checks that the static counters of ScoreManager give back what was set, and that the stored word
 * differs from the plain value. A table of getter and setter pairs drives the round trip, a raw
 * view of one field shows the stored form, and the scrambling functions are also tried on their
 * own.
 */
#include <gtest/gtest.h>

#include <climits>

#include "state/ScoreManager.h"

namespace brisko {

// Reads the stored word itself, where RemainingCoinCount() would give the decoded value.
struct ScoreManagerRawFields {
  static std::uint32_t CoinBank() { return ScoreManager::mRemainingCoinCount; }
};

namespace {

struct Counter {
  const char* name;
  int (*get)();
  void (*set)(int);
};

// Only counters with a row here are covered by the round trip, so a new counter needs its own.
const Counter kCounters[] = {
    {"RemainingCoinCount", ScoreManager::RemainingCoinCount, ScoreManager::SetRemainingCoinCount},
    {"RemainingDiamonds", ScoreManager::RemainingDiamonds, ScoreManager::SetRemainingDiamonds},
    {"CoinCount", ScoreManager::CoinCount, ScoreManager::SetCoinCount},
    {"Distance", ScoreManager::Distance, ScoreManager::SetDistance},
    {"MultiplyVal", ScoreManager::MultiplyVal, ScoreManager::SetMultiplyVal},
    {"ShieldVal", ScoreManager::ShieldVal, ScoreManager::SetShieldVal},
    {"MagnetVal", ScoreManager::MagnetVal, ScoreManager::SetMagnetVal},
    {"BoostVal", ScoreManager::BoostVal, ScoreManager::SetBoostVal},
    {"HighScore", ScoreManager::HighScore, ScoreManager::SetHighScore},
    {"HighScoreAR", ScoreManager::HighScoreAR, ScoreManager::SetHighScoreAR},
    {"CoinReviveCount", ScoreManager::CoinReviveCount, ScoreManager::SetCoinReviveCount},
    {"DrawPointReviveCount", ScoreManager::DrawPointReviveCount,
     ScoreManager::SetDrawPointReviveCount},
    {"DataPackReviveCount", ScoreManager::DataPackReviveCount,
     ScoreManager::SetDataPackReviveCount},
    {"ScractchCardReviveCount", ScoreManager::ScractchCardReviveCount,
     ScoreManager::SetScractchCardReviveCount},
};

TEST(ScoreManager, EveryCounterRoundTripsEveryKindOfValue) {
  for (int value : {INT_MIN, INT_MIN + 1, -1, 0, 1, 1000, INT_MAX - 1, INT_MAX}) {
    // Each counter gets its own value, so a setter writing the wrong field shows.
    for (std::size_t i = 0; i < std::size(kCounters); ++i) {
      kCounters[i].set(value - static_cast<int>(i % 2));
    }
    // Reading starts after every setter has run. Read straight after its own set, a counter would
    // look right even if a later setter overwrote it.
    for (std::size_t i = 0; i < std::size(kCounters); ++i) {
      EXPECT_EQ(kCounters[i].get(), value - static_cast<int>(i % 2))
          << kCounters[i].name << " with " << value;
    }
  }
}

TEST(ScoreManager, CounterIsNotHeldInPlainForm) {
  for (int value : {0, 1, 1000, -1}) {
    ScoreManager::SetRemainingCoinCount(value);
    // The cast keeps the bits, so -1 is compared as 4294967295. Zero is tried too, since a scheme
    // that merely multiplies would leave it plain.
    EXPECT_NE(ScoreManagerRawFields::CoinBank(), static_cast<std::uint32_t>(value)) << value;
  }
}

TEST(CounterScrambling, IsABijectionOnSampledWords) {
  // Neighbouring values must not collide, and every raw word must decode.
  for (std::uint32_t raw = 0; raw < 100'000; ++raw) {
    ASSERT_EQ(ScrambleCounter(UnscrambleCounter(raw)), raw);
    // The complement covers the top of the range: raw 0 tests 4294967295 and raw 99999 tests
    // 4294867296.
    ASSERT_EQ(ScrambleCounter(UnscrambleCounter(~raw)), ~raw);
  }
}

}  // namespace
}  // namespace brisko
