#pragma once

#include <filesystem>

namespace brisko {

// $XDG_DATA_HOME/brisko, else ~/.local/share/brisko.
[[nodiscard]] std::filesystem::path DefaultDataDir();

}  // namespace brisko
