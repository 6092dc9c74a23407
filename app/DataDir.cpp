/*
 * Picks the folder for persistent data from the environment; a variable set but empty counts as
 * unset, and the working directory is the last resort.
 */
#include "app/DataDir.h"

#include <cstdlib>

namespace brisko {

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brisko";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "brisko";
  }
  return std::filesystem::current_path() / "brisko-data";
}

}  // namespace brisko
