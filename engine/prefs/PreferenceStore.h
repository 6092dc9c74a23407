#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace brisko {

// The player's key-value store: each key holds a 32-bit integer or a text.
//
// Writes go to memory. Flush() makes them durable in <data-dir>/prefs.json
// (a JSON object) by writing a temporary file, syncing it and renaming it
// into place, so a crash leaves the old file or the new one, never a torn
// one. The engine flushes at scene changes, pause and exit; Tick() flushes
// at most kFlushDelay after the first unsaved change.
//
// A file that cannot be read, or is not a JSON object, is moved aside as
// prefs.json.corrupt-<time> and the store starts empty; it is never
// overwritten. A value that is neither a 32-bit integer nor a text drops
// only its key (and says so in the log).
class PreferenceStore {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kFlushDelay = std::chrono::seconds(2);

  // Memory only: nothing is read or written.
  PreferenceStore();
  // Backed by <dataDir>/prefs.json, read now.
  explicit PreferenceStore(const std::filesystem::path& dataDir);
  // Flushes unsaved changes.
  ~PreferenceStore();

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A key that holds the other kind of value reads as the default.
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  [[nodiscard]] bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteAll();

  // Writes unsaved changes to the file; false (and logged) when that failed,
  // in which case the changes stay unsaved and the old file stays as it was.
  bool Flush();
  // Called each frame: flushes once a change has waited kFlushDelay.
  void Tick(Clock::time_point now);

  [[nodiscard]] bool HasUnsavedChanges() const noexcept { return mDirty; }
  // The backing file; empty for a memory-only store.
  [[nodiscard]] const std::filesystem::path& FilePath() const noexcept { return mFile; }

  // Runs after the temporary file is written and synced, before it is
  // renamed into place. Lets a test stop a flush half-way.
  void SetBeforeRenameHookForTest(std::function<void()> hook) { mBeforeRename = std::move(hook); }

 private:
  using Value = std::variant<int, std::string>;

  void Load();
  void MoveAside(std::string_view reason);
  void MarkChanged();
  bool WriteFile(const std::string& text);

  std::map<std::string, Value, std::less<>> mValues;
  std::filesystem::path mFile;
  bool mDirty = false;
  // Set when an unreadable file could not be moved aside: never overwrite it.
  bool mFileLocked = false;
  std::optional<Clock::time_point> mDirtySeenAt;
  std::function<void()> mBeforeRename;
};

}  // namespace brisko
