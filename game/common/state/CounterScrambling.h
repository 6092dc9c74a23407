#pragma once

#include <cstdint>

namespace brisko {

// The in-memory form of ScoreManager's counters: a bijection on 32-bit
// words (xor, rotate, multiply by an odd number, add), so every int has
// exactly one raw form and back.
namespace counter_scrambling {

inline constexpr std::uint32_t kMask = 0x5bd1e995u;
inline constexpr std::uint32_t kMultiplier = 0x2c1b3c6du;  // odd, so invertible mod 2^32
inline constexpr std::uint32_t kOffset = 0x297a2d39u;

constexpr std::uint32_t InverseOf(std::uint32_t odd) {
  std::uint32_t inverse = odd;  // Newton's iteration; each step doubles the correct bits
  for (int i = 0; i < 4; ++i) inverse *= 2u - odd * inverse;
  return inverse;
}
inline constexpr std::uint32_t kInverseMultiplier = InverseOf(kMultiplier);
static_assert(kMultiplier * kInverseMultiplier == 1u);

}  // namespace counter_scrambling

[[nodiscard]] constexpr std::uint32_t ScrambleCounter(int value) noexcept {
  using namespace counter_scrambling;
  std::uint32_t x = static_cast<std::uint32_t>(value) ^ kMask;
  x = (x << 13) | (x >> 19);
  return x * kMultiplier + kOffset;
}

[[nodiscard]] constexpr int UnscrambleCounter(std::uint32_t raw) noexcept {
  using namespace counter_scrambling;
  std::uint32_t x = (raw - kOffset) * kInverseMultiplier;
  x = (x >> 13) | (x << 19);
  return static_cast<int>(x ^ kMask);
}

}  // namespace brisko
