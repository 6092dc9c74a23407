/*
 * Checks the device services that the game reaches through static calls: data files, sharing, the
 * browser, the clock, SDK events and screen sleep. Several tests install a recording back end,
 * make the static call and then read what was recorded. This state belongs to the process, so
 * tests that install a back end take it out again at their end, and environment changes are undone
 * by scope.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/device/AnalyticsSdk.h"
#include "engine/device/Browser.h"
#include "engine/device/DeviceIntegrity.h"
#include "engine/device/Files.h"
#include "engine/device/LocalClock.h"
#include "engine/device/ScreenSleep.h"
#include "engine/device/ShareSheet.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

// Sets (or, given null, removes) an environment variable for one scope and
// puts back what was there, so later tests see the process as it started.
class ScopedEnv {
 public:
  // The old value is copied before the variable is changed, since the pointer from getenv may not
  // outlive setenv. The name is kept as a bare pointer and must outlive the object, as a literal
  // does.
  ScopedEnv(const char* name, const char* value) : mName(name) {
    if (const char* old = std::getenv(name)) mOld = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // An empty mOld means the variable was not set before, so it is removed rather than set to an
  // empty string.
  ~ScopedEnv() { mOld ? setenv(mName, mOld->c_str(), 1) : unsetenv(mName); }
  // A copy would put the old value back a second time, at the end of its own scope.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* mName;
  std::optional<std::string> mOld;
};

TEST(Files, DataFolderDefaultsUnderXdgAndFilesCanBeTestedAndDeleted) {
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-test");
    EXPECT_EQ(Files::DefaultPersistentDataPath(), std::filesystem::path("/tmp/xdg-test/brisko"));
  }
  {
    // XDG_DATA_HOME has to be absent here, or the path would not be derived from HOME.
    const ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    const ScopedEnv home("HOME", "/home/p");
    EXPECT_EQ(Files::DefaultPersistentDataPath(), std::filesystem::path("/home/p/.local/share/brisko"));
  }

  const testing::TempFolder folder("brisko-files-test");
  const std::filesystem::path dir = folder.path() / "data";
  Files::SetPersistentDataPath(dir);
  ASSERT_TRUE(Files::EnsurePersistentDataPath());
  EXPECT_FALSE(Files::Exists(Files::InData("wowmoment.png")));
  std::ofstream(Files::InData("wowmoment.png")) << "x";
  EXPECT_TRUE(Files::Exists(Files::InData("wowmoment.png")));
  EXPECT_FALSE(Files::Exists(dir));  // a folder is not a file
  EXPECT_TRUE(Files::Delete(Files::InData("wowmoment.png")));
  // The second delete finds no file and reports false.
  EXPECT_FALSE(Files::Delete(Files::InData("wowmoment.png")));
  std::filesystem::remove_all(dir);
}

TEST(Seams, ShareSheetAndBrowserRecordWhatTheyWereAsked) {
  auto share = std::make_unique<RecordingShareBackend>();
  // Taken before the move: ownership passes to ShareSheet but the object stays where it is, so the
  // reference holds until Install(nullptr) below.
  RecordingShareBackend& shared = *share;
  ShareSheet::Install(std::move(share));
  ShareSheet::Share("/data/brisko.png", "My score", "");
  ASSERT_EQ(shared.requests().size(), 1u);
  EXPECT_EQ(shared.requests()[0].filePath, "/data/brisko.png");
  EXPECT_EQ(shared.requests()[0].mimeType, "image/png");
  EXPECT_EQ(shared.requests()[0].text, "My score");
  ShareSheet::Install(nullptr);

  auto browser = std::make_unique<RecordingBrowser>();
  RecordingBrowser& opened = *browser;
  Browser::Install(std::move(browser));
  struct Case {
    const char* url;
    bool opens;
  };
  // Only http and https open, whatever the case of the scheme, and a space or line break anywhere
  // in the address refuses it.
  for (const Case& c : {Case{"https://brisko.example/game", true}, Case{"HTTP://brisko.example", true},
                        Case{"file:///etc/passwd", false}, Case{"--help", false}, Case{"javascript:alert(1)", false},
                        Case{"https://a.example/ b", false}, Case{"https://a.example/\n", false}}) {
    EXPECT_EQ(Browser::Open(c.url), c.opens) << c.url;
  }
  EXPECT_EQ(opened.opened(), (std::vector<std::string>{"https://brisko.example/game", "HTTP://brisko.example"}));
  Browser::Install(nullptr);
}

TEST(Seams, RootCheckDefaultsToNotRooted) { EXPECT_FALSE(DeviceIntegrity::IsDeviceRooted()); }

TEST(Seams, LocalTimeIsTextInTheDefaultForm) {
  {
    const ScopedEnv colombo("TZ", "Asia/Colombo");
    // The C library reads TZ again here; the call after the scope does the same once the old value
    // is back.
    tzset();
    LocalClock::FixTime(0);
    // Colombo is 5 h 30 min ahead of UTC, so second 0 shows as 05:30:00.
    EXPECT_EQ(LocalClock::NowText(), "1970-01-01 05:30:00");
    LocalClock::FixTime(std::nullopt);
    EXPECT_EQ(LocalClock::NowText().size(), 19u);
  }
  tzset();
}

TEST(Seams, SdkRecorderKeepsEventsButNeverTheDeveloperKey) {
  Sdks::Reset();
  Sdks::Attribution().SetDeveloperKey("abcdefghijklmnopqrstuv");
  Sdks::Attribution().TrackEvent("Launch", {{"Launch", "First Launch"}});
  bool activated = false;
  // ActivateApp is called from inside Init's callback, so the flag also shows that the callback
  // ran.
  Sdks::Social().Init([&] { activated = Sdks::Social().ActivateApp(); });
  Sdks::Social().LogAppEvent("Launch : First Launch");
  EXPECT_TRUE(activated);
  EXPECT_TRUE(Sdks::Social().IsInitialized());

  const auto& calls = Sdks::Recorder().calls();
  // One entry each for the key, the tracked event, Init, ActivateApp and the logged event; the
  // key's entry holds a placeholder for its name.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].name, "<set>");
  EXPECT_EQ(calls[1].values.at("Launch"), "First Launch");
  EXPECT_EQ(calls[4].name, "Launch : First Launch");
  for (const SdkCall& call : calls) {
    EXPECT_EQ(call.name.find("abcdefghij"), std::string::npos);
  }
  Sdks::Recorder().failCalls = true;
  EXPECT_FALSE(Sdks::Attribution().TrackEvent("Revive", {}));
  Sdks::Reset();
}

TEST(ScreenSleep, AWishToKeepTheScreenOnReachesABackEndInstalledLater) {
  ScreenSleep::KeepScreenOn(true);
  auto backend = std::make_unique<RecordingScreenSleep>();
  const RecordingScreenSleep& installed = *backend;
  ScreenSleep::Install(std::move(backend));
  EXPECT_TRUE(installed.keepOn()) << "a scene that asked before the window opened still keeps it on";
  ScreenSleep::KeepScreenOn(false);
  EXPECT_FALSE(installed.keepOn());
  EXPECT_FALSE(ScreenSleep::keepingScreenOn());
  ScreenSleep::Install(nullptr);
}

}  // namespace
}  // namespace brisko
