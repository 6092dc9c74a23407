#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/GameSettings.h"

namespace brisko {

// Either the settings or a start-up error that names the file and the key.
// Messages never quote a setting's value: several of them are secrets.
struct GameSettingsResult {
  std::optional<GameSettings> settings;
  std::string error;

  [[nodiscard]] explicit operator bool() const noexcept { return settings.has_value(); }
};

// Reads and checks every game setting of a TOML settings file.
[[nodiscard]] GameSettingsResult LoadGameSettings(const std::filesystem::path& file);
// Same, from text already in memory; `sourceName` names it in messages.
[[nodiscard]] GameSettingsResult ParseGameSettings(std::string_view tomlText, std::string_view sourceName);

}  // namespace brisko
