#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace brisko {

// The device's local date and time as text, in this platform's default
// form "YYYY-MM-DD HH:MM:SS". Tests can fix the clock.
class LocalClock {
 public:
  [[nodiscard]] static std::string NowText();
  [[nodiscard]] static std::string Format(std::time_t when);
  static void FixTime(std::optional<std::time_t> when) { sFixed = when; }

 private:
  static inline std::optional<std::time_t> sFixed;
};

}  // namespace brisko
