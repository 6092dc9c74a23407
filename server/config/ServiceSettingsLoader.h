#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/config/ServiceSettings.h"

namespace brisko {

struct ServiceSettingsResult {
  std::optional<ServiceSettings> settings;
  std::string error;  // names the file and the key, never a value
  [[nodiscard]] explicit operator bool() const noexcept { return settings.has_value(); }
};

// Reads the [service] tables and the shared game settings of one file.
[[nodiscard]] ServiceSettingsResult LoadServiceSettings(const std::filesystem::path& file);

}  // namespace brisko
