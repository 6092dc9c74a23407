/*
 * Formats a time in the local zone; NowText uses the time set by FixTime while there is one.
 */
#include "engine/device/LocalClock.h"

#include <array>

namespace brisko {

std::string LocalClock::Format(std::time_t when) {
  std::tm local{};
  // A time that cannot be converted gives an empty text.
  if (!localtime_r(&when, &local)) return {};
  std::array<char, 32> text{};
  const size_t n = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text.data(), n);
}

std::string LocalClock::NowText() { return Format(sFixed ? *sFixed : std::time(nullptr)); }

}  // namespace brisko
