/*
 * Runs PreferenceStore on a real temporary folder and checks what reaches prefs.json, what a later
 * store reads back, and what remains after a killed writer or a damaged file. Tests fill the file
 * through a store or with WriteText, then judge it with ReadText, CorruptCopies or a freshly
 * opened store, since asking the same store again would show just its memory. Setters change
 * memory first; saving happens in Flush, in a Tick after the delay, or on destruction, so the
 * order and scope of stores decide what an assertion sees.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

// The iterator gives no fixed order, so callers check that there is exactly one copy before they
// index the result.
std::vector<fs::path> CorruptCopies(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = brisko::testing::MakeTempFolder(std::string("brisko-prefs-") +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    file = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  fs::path file;
};

TEST_F(PreferenceStoreTest, FirstLaunchGivesDefaultsAndWritesNothing) {
  PreferenceStore store(dir);
  EXPECT_EQ(store.GetInt("R_C", 0), 0);
  EXPECT_EQ(store.GetInt("M_V", 1), 1);
  EXPECT_EQ(store.GetString("key2", "fallback"), "fallback");
  EXPECT_FALSE(store.HasKey("R_C"));
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(CorruptCopies(dir).empty());
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
  {
    PreferenceStore store(dir);
    store.SetInt("R_C", 1250);
    store.SetInt("low", INT_MIN);
    store.SetInt("high", INT_MAX);
    // Quotes must be escaped in the JSON, and the three bytes at the end are one UTF-8 character;
    // both have to come back byte for byte.
    store.SetString("mNickName", "Nim \"quoted\" \xe0\xb6\xb1");
    store.SetString("empty", "");
    // The same key takes a number and then a text; the later kind replaces the earlier, so GetInt
    // below falls back to -7.
    store.SetInt("replaced", 3);
    store.SetString("replaced", "now a text");
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasUnsavedChanges());
  }
  PreferenceStore reopened(dir);
  EXPECT_EQ(reopened.GetInt("R_C"), 1250);
  EXPECT_EQ(reopened.GetInt("low"), INT_MIN);
  EXPECT_EQ(reopened.GetInt("high"), INT_MAX);
  EXPECT_EQ(reopened.GetString("mNickName"), "Nim \"quoted\" \xe0\xb6\xb1");
  // An empty text is a stored value, not a missing key, so the caller's default must not replace
  // it.
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_EQ(reopened.GetString("empty", "default"), "");
  // A key read as the other kind gives the default.
  EXPECT_EQ(reopened.GetInt("replaced", -7), -7);
  EXPECT_EQ(reopened.GetString("R_C", "none"), "none");

  reopened.DeleteAll();
  ASSERT_TRUE(reopened.Flush());
  // A third store reads the disk; asking reopened would show just that its memory was cleared.
  EXPECT_FALSE(PreferenceStore(dir).HasKey("R_C"));
}

TEST_F(PreferenceStoreTest, DestructionSavesUnflushedChanges) {
  { PreferenceStore(dir).SetInt("C_V", 2); }
  // The temporary above dies at the end of its statement, so its save is complete before this
  // store opens the file.
  EXPECT_EQ(PreferenceStore(dir).GetInt("C_V"), 2);
}

TEST_F(PreferenceStoreTest, TickFlushesOnceAChangeHasWaited) {
  PreferenceStore store(dir);
  // Time is handed to Tick, so the test needs no sleeping and can probe the deadline to the
  // millisecond.
  const auto t0 = PreferenceStore::Clock::time_point{} + std::chrono::hours(1);
  store.Tick(t0);
  store.SetInt("L_V", 2);
  // SetInt takes no time; this is the first Tick to see the change, so the wait counts from t0.
  // Nothing is written at 1999 ms, and at kFlushDelay the later value 0 is saved, not 2.
  store.Tick(t0);
  store.SetInt("L_V", 0);  // a later change does not push the deadline back
  store.Tick(t0 + std::chrono::milliseconds(1999));
  EXPECT_FALSE(fs::exists(file));
  store.Tick(t0 + PreferenceStore::kFlushDelay);
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(PreferenceStore(dir).GetInt("L_V", 1), 0);
}

TEST_F(PreferenceStoreTest, WriterKilledBeforeRenameLeavesTheOldFile) {
  {
    PreferenceStore store(dir);
    store.SetInt("R_C", 100);
    store.SetString("key1", "old");
    ASSERT_TRUE(store.Flush());
  }
  const std::string before = ReadText(file);

  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own store and makes no test assertions, because a failure recorded in
    // the forked process would not reach the parent's results.
    PreferenceStore store(dir);
    store.SetInt("R_C", 999);
    store.SetString("key1", "new");
    // The hook runs once the temporary file is complete but before it replaces prefs.json. SIGKILL
    // cannot be caught, so no destructor gets a chance to save afterwards.
    store.SetBeforeRenameHookForTest([] { ::kill(::getpid(), SIGKILL); });
    store.Flush();
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Death by this signal proves that the hook was reached; a normal exit would mean that Flush
  // returned.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  // The writer got as far as its complete temporary file.
  EXPECT_NE(ReadText(dir / "prefs.json.tmp").find("999"), std::string::npos);
  EXPECT_EQ(ReadText(file), before);
  PreferenceStore reopened(dir);
  EXPECT_EQ(reopened.GetInt("R_C"), 100);
  EXPECT_EQ(reopened.GetString("key1"), "old");
  EXPECT_TRUE(CorruptCopies(dir).empty());

  // The dead writer's leftover temporary file must not block a later save.
  reopened.SetInt("R_C", 101);
  ASSERT_TRUE(reopened.Flush());
  EXPECT_EQ(PreferenceStore(dir).GetInt("R_C"), 101);
}

TEST_F(PreferenceStoreTest, UnreadableFilesAreKeptAsideAndReported) {
  const fs::path log = dir / "log.txt";
  // Three ways to fail: no content, JSON cut off in the middle, and valid JSON whose top level is
  // not an object.
  const std::string cases[] = {
      "",
      "{\"key1\": \"tok-secret-piece\", ",
      "[1, 2]",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // Copies from the previous case go first, or the count of one below would fail from the second
    // case on.
    for (const auto& copy : CorruptCopies(dir)) fs::remove(copy);
    WriteText(file, text);
    // Logging to the file spans just the constructor, which is where the bad file is found and
    // reported.
    SetLogFile(log.string());
    PreferenceStore store(dir);
    SetLogFile("");

    EXPECT_FALSE(store.HasKey("R_C"));
    EXPECT_EQ(store.GetInt("R_C", 0), 0);
    EXPECT_FALSE(fs::exists(file));
    auto copies = CorruptCopies(dir);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadText(copies[0]), text);

    const std::string logged = ReadText(log);
    EXPECT_NE(logged.find("kept as " + copies[0].filename().string()), std::string::npos) << logged;
    // The message names the copy but must not quote the content, which can hold private values.
    EXPECT_EQ(logged.find("tok-secret-piece"), std::string::npos) << logged;

    // Saving afterwards writes a fresh file and leaves the copy alone.
    store.SetInt("R_C", 5);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(dir).GetInt("R_C"), 5);
    EXPECT_EQ(ReadText(copies[0]), text);
    fs::remove(file);
  }
}

TEST_F(PreferenceStoreTest, AnOddValueDropsOnlyItsKey) {
  const fs::path log = dir / "log.txt";
  // A fraction, a number above INT_MAX, one just below INT_MIN (-2147483648), and the JSON kinds
  // that are neither number nor text.
  for (const std::string odd : {"1.5", "9999999999", "-2147483649", "[1]", "true", "null", "{}"}) {
    SCOPED_TRACE(odd);
    WriteText(file, "{\"key1\": \"tok-secret-piece\", \"R_C\": " + odd + ", \"Nick\": \"Ama\", \"S\": 0}");
    SetLogFile(log.string());
    PreferenceStore store(dir);
    SetLogFile("");
    EXPECT_FALSE(store.HasKey("R_C"));
    EXPECT_EQ(store.GetString("key1"), "tok-secret-piece");
    EXPECT_EQ(store.GetString("Nick"), "Ama");
    // The default of 1 tells a stored 0 from a missing key.
    EXPECT_EQ(store.GetInt("S", 1), 0);
    EXPECT_TRUE(CorruptCopies(dir).empty());
    const std::string logged = ReadText(log);
    EXPECT_NE(logged.find("\"R_C\" is neither a 32-bit integer nor a text; that key is dropped"), std::string::npos)
        << logged;
    EXPECT_EQ(logged.find("tok-secret-piece"), std::string::npos) << logged;
  }
}

TEST_F(PreferenceStoreTest, FileIsOwnerOnly) {
  // With no mask, the final mode is what the store asked for; a strict mask could hide a mode that
  // is too open. The mask is process-wide, so it is restored before the first ASSERT, which may
  // leave the test early.
  const mode_t oldMask = ::umask(0);
  WriteText(file, "{}");
  fs::permissions(file, fs::perms(0644));
  // A leftover temporary file open to everybody must not pass its mode on to the saved file.
  WriteText(dir / "prefs.json.tmp", "stale");
  fs::permissions(dir / "prefs.json.tmp", fs::perms(0666));

  PreferenceStore store(dir);
  store.SetString("key3", "token-tail");
  const bool flushed = store.Flush();
  ::umask(oldMask);
  ASSERT_TRUE(flushed);

  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PreferenceStoreTest, MemoryOnlyStoreWritesNothing) {
  PreferenceStore store;
  store.SetInt("R_C", 3);
  // Without a folder there is nothing to write, and that counts as success.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.GetInt("R_C"), 3);
  EXPECT_TRUE(store.FilePath().empty());
}

TEST_F(PreferenceStoreTest, InstalledStoreIsTheProcessWideOne) {
  InstallGamePrefs(std::make_unique<PreferenceStore>(dir));
  GamePrefs().SetInt("HS_V", 42);
  InstallGamePrefs(nullptr);  // the replaced store saves as it goes
  // GamePrefs() still gives a usable store after null is installed, but without the old store's
  // values.
  EXPECT_FALSE(GamePrefs().HasKey("HS_V"));
  EXPECT_EQ(PreferenceStore(dir).GetInt("HS_V"), 42);
}

}  // namespace
}  // namespace brisko
