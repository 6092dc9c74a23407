/*
 * Works out and keeps the data folder and the asset folder, each in a function-local static that
 * takes its default on first use and that the setters overwrite. Because the defaults are read
 * once, a later change of the environment has no effect on them.
 */
#include "engine/device/Files.h"

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace brisko {

namespace {

std::filesystem::path& DataPath() {
  static std::filesystem::path path = Files::DefaultPersistentDataPath();
  return path;
}

// An installed asset folder wins over the one compiled in, so a program built with
// BRISKO_ASSET_DIR still uses its own assets once installed.
std::filesystem::path DefaultAssetPath() {
  const std::filesystem::path prefix = Files::ProgramPrefix();
  if (!prefix.empty()) {
    std::error_code ec;
    std::filesystem::path installed = prefix / "share" / "brisko" / "assets";
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
#ifdef BRISKO_ASSET_DIR
  return BRISKO_ASSET_DIR;
#else
  return std::filesystem::current_path() / "assets";
#endif
}

std::filesystem::path& AssetFolder() {
  static std::filesystem::path path = DefaultAssetPath();
  return path;
}

}  // namespace

// Strips the file name and then its folder: /opt/x/bin/brisko gives /opt/x. The link is Linux's;
// where it cannot be read the result is empty.
std::filesystem::path Files::ProgramPrefix() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || program.empty()) return {};
  return program.parent_path().parent_path();
}

std::filesystem::path Files::DefaultPersistentDataPath() {
  // A variable that is set but empty counts as unset and falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "brisko";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "brisko";
  }
  std::error_code ec;
  return std::filesystem::current_path(ec) / "brisko-data";
}

const std::filesystem::path& Files::PersistentDataPath() { return DataPath(); }
void Files::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }
const std::filesystem::path& Files::AssetPath() { return AssetFolder(); }
void Files::SetAssetPath(std::filesystem::path path) { AssetFolder() = std::move(path); }

std::filesystem::path Files::InData(const std::string& name) { return PersistentDataPath() / name; }
std::filesystem::path Files::InAssets(const std::string& name) { return AssetPath() / name; }

// True for regular files only; a folder of that name gives false.
bool Files::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool Files::Delete(const std::filesystem::path& path) {
  std::error_code ec;
  // A file that is not there gives false without setting ec, so only real failures are logged.
  const bool removed = std::filesystem::remove(path, ec);
  if (ec) LogWarn("Cannot delete {}: {}", path.string(), ec.message());
  return removed;
}

bool Files::EnsurePersistentDataPath() {
  std::error_code ec;
  // The return value is false for a folder that already exists, so success is judged by ec
  // instead.
  std::filesystem::create_directories(PersistentDataPath(), ec);
  if (ec) {
    LogError("Cannot create the data folder {}: {}", PersistentDataPath().string(), ec.message());
    return false;
  }
  return true;
}

}  // namespace brisko
