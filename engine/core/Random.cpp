/*
 * All draws share one process-wide generator, so the same seed and the same order of calls give
 * the same numbers.
 */
#include "engine/core/Random.h"

namespace brisko {
namespace {

struct Pcg32 {
  std::uint64_t state = 0x853c49e6748fea9bULL;
  std::uint64_t inc = 0xda3e39cb94b95bdbULL;

  std::uint32_t Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns -rot into 32 - rot, and into 0 when rot is 0, so neither shift reaches 32
    // bits.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
  }

  void Seed(std::uint64_t seed) {
    state = 0;
    // The increment must be odd for the full period, hence the low bit.
    inc = (seed << 1u) | 1u;
    Next();
    state += seed;
    Next();
  }
};

Pcg32 gGenerator;

}  // namespace

void Random::InitState(std::uint64_t seed) { gGenerator.Seed(seed); }

std::uint32_t Random::NextUInt() { return gGenerator.Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int. Range(10, 20) has span 10; a
  // draw of 0x80000000 scales to 5 and gives 15.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto the span without a division.
  const std::uint64_t scaled = (static_cast<std::uint64_t>(gGenerator.Next()) * span) >> 32u;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(scaled));
}

float Random::Range(float min, float max) {
  const double unit = static_cast<double>(gGenerator.Next()) / 4294967295.0;  // [0, 1]
  return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace brisko
