#pragma once

#include <cstdint>

namespace brisko {

// The game's one seedable random source (PCG32), the same on every platform
// so that a seed and an input script replay a run exactly.
class Random {
 public:
  static void InitState(std::uint64_t seed);
  // Integer in the half-open range [min, max); min when max <= min.
  [[nodiscard]] static int Range(int min, int max);
  // Float in the closed range [min, max].
  [[nodiscard]] static float Range(float min, float max);
  [[nodiscard]] static std::uint32_t NextUInt();
};

}  // namespace brisko
