/*
 * Keeps int and text preferences in memory and mirrors them to a JSON file, or to nothing when no
 * folder was given. The constructor loads the file, the setters mark the store dirty, and Tick()
 * flushes after a delay; the destructor flushes what is left. A flush writes the whole map to a
 * temporary and renames it over the file, so a failed write leaves the old file in place. A file
 * that cannot be used is moved aside at load, and if that fails too, saving stays blocked.
 */
#include "engine/prefs/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceText.h"

namespace brisko {
namespace fs = std::filesystem;
namespace {

constexpr const char* kFileName = "prefs.json";

std::string ErrnoText() { return std::strerror(errno); }

// "20240131T235959Z": sorts by time and is safe in a file name.
std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// write() may take only part of the text, so the loop goes on with the rest; a call interrupted by
// a signal is repeated.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A rename survives a power loss only once the folder holding the name is synced as well.
bool SyncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(const fs::path& dataDir) : mFile(dataDir / kFileName) { Load(); }

PreferenceStore::~PreferenceStore() {
  if (mDirty) Flush();
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = mValues.find(key);
  if (it == mValues.end()) return defaultValue;
  // A key that holds a text yields the default; nothing is converted.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = mValues.find(key);
  if (it != mValues.end()) {
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
  }
  return std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }

void PreferenceStore::SetInt(std::string_view key, int value) {
  auto it = mValues.find(key);
  if (it == mValues.end()) {
    mValues.emplace(std::string(key), value);
  } else if (const int* held = std::get_if<int>(&it->second); held && *held == value) {
    // Setting the value already held leaves the store clean, so it causes no disk write.
    return;
  } else {
    // This also replaces a text held under the key, changing its type.
    it->second = value;
  }
  MarkChanged();
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  auto it = mValues.find(key);
  if (it == mValues.end()) {
    mValues.emplace(std::string(key), std::string(value));
  } else if (const auto* held = std::get_if<std::string>(&it->second); held && *held == value) {
    return;
  } else {
    it->second = std::string(value);
  }
  MarkChanged();
}

void PreferenceStore::DeleteAll() {
  mValues.clear();
  MarkChanged();
}

void PreferenceStore::MarkChanged() { mDirty = true; }

void PreferenceStore::Tick(Clock::time_point now) {
  if (!mDirty) return;
  // The first tick after a change only starts the timer. Later changes do not push it back, so a
  // value that changes every frame still gets saved.
  if (!mDirtySeenAt) {
    mDirtySeenAt = now;
    return;
  }
  if (now - *mDirtySeenAt < kFlushDelay) return;
  // On failure the timer restarts, so a broken disk is retried, not spammed.
  if (!Flush()) mDirtySeenAt = now;
}

bool PreferenceStore::Flush() {
  if (!mDirty) return true;
  // A memory-only store has nothing to write and just becomes clean.
  if (mFile.empty()) {
    mDirty = false;
    mDirtySeenAt.reset();
    return true;
  }
  // Saving would rename over the file that could not be moved aside. The store stays dirty and its
  // values remain usable in memory.
  if (mFileLocked) {
    LogError("Preferences not saved: the unreadable " + mFile.string() +
             " could not be moved aside and is kept as it is");
    return false;
  }

  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : mValues) {
    std::visit([&object, &key = key](const auto& v) { object[key] = v; }, value);
  }
  std::string text;
  try {
    // dump() throws on bytes that are not UTF-8. The second pass replaces them, so one bad text
    // does not keep the other values from being saved.
    text = object.dump(1, '\t');
  } catch (const nlohmann::json::type_error&) {
    LogWarn("Preferences: a text value is not UTF-8; its bad bytes are saved as U+FFFD");
    text = object.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
  }
  text.push_back('\n');

  if (!WriteFile(text)) return false;
  mDirty = false;
  mDirtySeenAt.reset();
  return true;
}

bool PreferenceStore::WriteFile(const std::string& text) {
  const fs::path dir = mFile.parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    LogError("Preferences not saved: cannot create " + dir.string() + ": " + ec.message());
    return false;
  }

  // The temporary sits in the same folder because rename() replaces a file atomically only within
  // one file system.
  fs::path temp = mFile;
  temp += ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    LogError("Preferences not saved: cannot create " + temp.string() + ": " + ErrnoText());
    return false;
  }
  // A temporary left by an earlier crash keeps its old mode through O_TRUNC.
  bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
  // Taken before close(), which may overwrite errno.
  std::string problem = ok ? "" : ErrnoText();
  // close() can still report a write error; an earlier problem keeps its own message.
  if (::close(fd) != 0 && ok) {
    ok = false;
    problem = ErrnoText();
  }
  if (ok && mBeforeRename) mBeforeRename();
  // The data was synced before this point, so the final name does not come to stand for contents
  // that never reached the disk.
  if (ok && std::rename(temp.c_str(), mFile.c_str()) != 0) {
    ok = false;
    problem = ErrnoText();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    LogError("Preferences not saved to " + mFile.string() + ": " + problem);
    return false;
  }
  // Only a warning, since the new file is already in place under its final name.
  if (!SyncDirectory(dir)) {
    LogWarn("Preferences: cannot sync the folder " + dir.string() + ": " + ErrnoText());
  }
  return true;
}

void PreferenceStore::Load() {
  std::error_code ec;
  if (!fs::exists(mFile, ec)) {
    // exists() returns false both for a missing file and for a failed check; only the second sets
    // `ec`. A missing file just means starting empty.
    if (ec) MoveAside("cannot be checked (" + ec.message() + ")");
    return;
  }
  std::ifstream in(mFile, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file sets the fail bit on `text`, not on `in`, so it passes here and goes on to
  // ReadPreferenceText().
  if (!in || in.bad()) return MoveAside("cannot be read");

  auto values = ReadPreferenceText(text.str());
  if (!values.error.empty()) return MoveAside(values.error);
  for (auto& [key, value] : values.values) {
    if (auto* number = std::get_if<int>(&value)) {
      mValues.emplace(key, *number);
    } else {
      mValues.emplace(key, std::move(std::get<std::string>(value)));
    }
  }
  for (const std::string& key : values.dropped) {
    LogWarn("Preferences: " + mFile.string() + ": the value of \"" + key +
            "\" is neither a 32-bit integer nor a text; that key is dropped");
  }
}

void PreferenceStore::MoveAside(std::string_view reason) {
  fs::path aside = mFile;
  aside += ".corrupt-" + UtcStamp();
  std::error_code ec;
  // Two files set aside within one second would share a name, so a counter follows the stamp:
  // "prefs.json.corrupt-20240131T235959Z", then the same with "-2".
  for (int n = 2; fs::exists(aside, ec); ++n) {
    aside = mFile;
    aside += ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
  }
  if (std::rename(mFile.c_str(), aside.c_str()) != 0) {
    // From here on Flush() refuses to write, which keeps the file's contents.
    mFileLocked = true;
    LogError("Preferences: " + mFile.string() + " " + std::string(reason) + " and cannot be moved aside (" +
             ErrnoText() + "); starting with defaults and leaving the file untouched");
    return;
  }
  LogWarn("Preferences: " + mFile.string() + " " + std::string(reason) + "; kept as " + aside.filename().string() +
          ", starting with defaults");
}

}  // namespace brisko
