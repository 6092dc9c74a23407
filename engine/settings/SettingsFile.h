#pragma once

#include <filesystem>
#include <vector>

namespace brisko {

// Where the game and the service look for their settings file when none is
// given: config/brisko.toml in the working folder, then where the installed
// program keeps it (`installed`, when given), then in the source tree the
// programs were built from.
[[nodiscard]] std::vector<std::filesystem::path> SettingsFileCandidates(const std::filesystem::path& installed = {});
// The first candidate that exists; the first one when none does.
[[nodiscard]] std::filesystem::path DefaultSettingsFile(const std::filesystem::path& installed = {});

}  // namespace brisko
