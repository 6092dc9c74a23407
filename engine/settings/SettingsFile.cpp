#include "engine/settings/SettingsFile.h"

#include <system_error>

namespace brisko {

std::vector<std::filesystem::path> SettingsFileCandidates() {
  return {std::filesystem::path("config") / "brisko.toml",
          std::filesystem::path(BRISKO_SOURCE_DIR) / "config" / "brisko.toml"};
}

std::filesystem::path DefaultSettingsFile() {
  const auto candidates = SettingsFileCandidates();
  for (const auto& candidate : candidates) {
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return candidates.front();
}

}  // namespace brisko
