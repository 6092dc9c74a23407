#pragma once

#include <filesystem>
#include <string>

namespace brisko {

// The app's two folders: the persistent data folder (the player's files:
// preferences, screenshots) and the read-only asset folder.
class Files {
 public:
  // `--data-dir`, or $XDG_DATA_HOME/brisko, or ~/.local/share/brisko.
  [[nodiscard]] static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  [[nodiscard]] static std::filesystem::path DefaultPersistentDataPath();

  // The build's asset folder, or <prefix>/share/brisko/assets when the
  // program runs installed as <prefix>/bin/brisko.
  [[nodiscard]] static const std::filesystem::path& AssetPath();
  static void SetAssetPath(std::filesystem::path path);

  // The folder the running program is installed under (/usr for
  // /usr/bin/brisko); empty when it cannot be told.
  [[nodiscard]] static std::filesystem::path ProgramPrefix();

  // A file name inside the data folder ("brisko.png" -> <data>/brisko.png).
  [[nodiscard]] static std::filesystem::path InData(const std::string& name);
  [[nodiscard]] static std::filesystem::path InAssets(const std::string& name);

  // Never throw: a failure reads as "not there" / "not deleted".
  [[nodiscard]] static bool Exists(const std::filesystem::path& path);
  static bool Delete(const std::filesystem::path& path);
  // Creates the data folder if needed; false (and a log line) if it cannot.
  static bool EnsurePersistentDataPath();
};

}  // namespace brisko
