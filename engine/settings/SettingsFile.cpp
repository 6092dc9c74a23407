/*
 * Lists the possible places of the settings file in order of preference and picks the first that
 * exists.
 */
#include "engine/settings/SettingsFile.h"

#include <system_error>

namespace brisko {

std::vector<std::filesystem::path> SettingsFileCandidates(const std::filesystem::path& installed) {
  std::vector<std::filesystem::path> candidates{std::filesystem::path("config") / "brisko.toml"};
  if (!installed.empty()) candidates.push_back(installed);
  candidates.push_back(std::filesystem::path(BRISKO_SOURCE_DIR) / "config" / "brisko.toml");
  return candidates;
}

std::filesystem::path DefaultSettingsFile(const std::filesystem::path& installed) {
  const auto candidates = SettingsFileCandidates(installed);
  for (const auto& candidate : candidates) {
    std::error_code ec;
    // The error_code form does not throw, so a place that cannot be examined counts as absent and
    // the search goes on.
    if (std::filesystem::exists(candidate, ec)) return candidate;
  }
  return candidates.front();
}

}  // namespace brisko
