#pragma once

#include <string>

namespace brisko {

// The text of a data gift the service granted, `megabytes` in size: up to
// 1000 in megabytes ("1000 MB"), above that in whole gigabytes ("2 GB").
[[nodiscard]] inline std::string RewardSizeText(int megabytes) {
  if (megabytes <= 1000) return std::to_string(megabytes) + " MB";
  return std::to_string(megabytes / 1000) + " GB";
}

}  // namespace brisko
