#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace brisko {

// Play sessions are 16 random bytes in lower-case hex.
inline constexpr std::size_t kSessionIdBytes = 16;

[[nodiscard]] inline bool IsSessionId(std::string_view text) {
  return text.size() == kSessionIdBytes * 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace brisko
