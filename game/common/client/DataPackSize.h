#pragma once

#include <cstdint>
#include <string>

namespace brisko {

// A granted data pack's size as the wheel's prize shows it: "500 MB" up to
// 1000 megabytes, whole gigabytes above ("1001" -> "1 GB", "2500" -> "2 GB").
[[nodiscard]] inline std::string DataPackSizeText(std::int32_t megabytes) {
  if (megabytes <= 1000) return std::to_string(megabytes) + " MB";
  return std::to_string(megabytes / 1000) + " GB";
}

}  // namespace brisko
