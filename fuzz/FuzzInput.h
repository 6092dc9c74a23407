#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace brisko {

inline std::string_view FuzzText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A property that must hold for every input; libFuzzer keeps the input
// that breaks it.
inline void FuzzCheck(bool holds) {
  if (!holds) std::abort();
}

}  // namespace brisko
