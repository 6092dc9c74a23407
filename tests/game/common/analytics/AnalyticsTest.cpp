// Analytics events through the two SDK seams: what each SDK is told, the
// desktop's JSON lines, and failures that never reach the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/device/JsonLinesAnalytics.h"
#include "game/common/analytics/AnalyticsTool.h"
#include "game/common/analytics/SocialManager.h"
#include "tests/support/LogErrors.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Sdks::Reset();
    mDir = brisko::testing::MakeTempFolder("brisko-analytics");
  }
  void TearDown() override {
    mEngine.Shutdown();
    Sdks::Reset();
    std::filesystem::remove_all(mDir);
  }
  // A scene holding the tool and the social manager, as the start-up has.
  void StartScene() {
    mEngine.scenes().Register(0, "StartUp", [](Scene& scene) {
      GameObject& object = scene.CreateObject("AnalyticsTool");
      auto& tool = object.AddComponent<AnalyticsTool>();
      tool.DeveloperKey = "GyfKjtpsustxrLhwMiycID";
      tool.AppId = "com.telquor.brisko";
      tool.CallbackReceiver = "AnalyticsTool";
      object.AddComponent<SocialManager>();
    });
    mEngine.scenes().LoadNow(0);
    mEngine.Frame(Time::fixedDeltaTime);
  }
  std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  Engine mEngine;
  std::filesystem::path mDir;
};

TEST_F(AnalyticsTest, AnEventGoesToBothSdks) {
  StartScene();
  Sdks::Recorder().Clear();
  AnalyticsTool::CallAnalyticsEvent("Vexa Tolvi", "Query VT details");
  const std::vector<SdkCall>& calls = Sdks::Recorder().calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "TrackEvent");
  EXPECT_EQ(calls[0].name, "Vexa Tolvi");
  EXPECT_EQ(calls[0].values, (std::map<std::string, std::string>{{"Vexa Tolvi", "Query VT details"}}));
  EXPECT_EQ(calls[1].method, "LogAppEvent");
  EXPECT_EQ(calls[1].name, "Vexa Tolvi : Query VT details");
}

TEST_F(AnalyticsTest, TheDesktopWritesEachEventAsAJsonLine) {
  const std::filesystem::path file = mDir / "analytics.jsonl";
  std::vector<std::string> forwarded;
  auto sdks = std::make_shared<JsonLinesAnalytics>(file, [&](const std::string& line) { forwarded.push_back(line); });
  Sdks::Install(sdks, sdks);
  StartScene();
  AnalyticsTool::CallAnalyticsEvent("Launch", "First Launch");

  const std::vector<nlohmann::json> lines = Lines(file);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["sdk"], "social");
  EXPECT_EQ(lines[0]["event"], "appopen");
  EXPECT_EQ(lines[1]["sdk"], "attribution");
  EXPECT_EQ(lines[1]["event"], "Launch");
  EXPECT_EQ(lines[1]["values"]["Launch"], "First Launch");
  EXPECT_EQ(lines[1]["app"], "com.telquor.brisko");
  EXPECT_EQ(lines[2]["event"], "Launch : First Launch");
  EXPECT_EQ(forwarded.size(), 3u);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("GyfKjtpsustxrLhwMiycID"), std::string::npos) << "the developer key is a secret";
}

TEST_F(AnalyticsTest, FailuresAreLoggedAndNeverThrown) {
  StartScene();
  Sdks::Recorder().failCalls = true;
  testing::ExpectLogErrors failed("Analytics Error");
  AnalyticsTool::CallAnalyticsEvent("Registration", "Successful Registration");
  EXPECT_EQ(failed.count(), 1);
  // A file that cannot be written is a failure like any other.
  auto unwritable = std::make_shared<JsonLinesAnalytics>(mDir);
  Sdks::Install(unwritable, unwritable);
  Sdks::Attribution().Init("key", "AnalyticsTool");
  AnalyticsTool::CallAnalyticsEvent("Registration", "Successful Registration");
  EXPECT_EQ(failed.count(), 2);
}

// The start-up scene reports the start; every return from the background is
// reported once, in whatever scene it comes back to.
TEST_F(AnalyticsTest, AppOpenIsReportedAtStartAndOnceOnEachReturnInAnyScene) {
  AppOpenReports reports;
  mEngine.AddModule(reports);
  const auto opens = [] {
    int n = 0;
    for (const SdkCall& call : Sdks::Recorder().calls()) n += call.method == "LogAppEvent" && call.name == "appopen";
    return n;
  };
  StartScene();
  EXPECT_EQ(opens(), 1);
  mEngine.SetApplicationPaused(true);
  EXPECT_EQ(opens(), 1) << "going to the background is no app open";
  mEngine.SetApplicationPaused(false);
  EXPECT_EQ(opens(), 2) << "a return in the start-up scene counts once";

  mEngine.scenes().Register(1, "Menu", [](Scene& scene) { scene.CreateObject("Menu"); });
  mEngine.scenes().LoadNow(1);
  mEngine.Frame(Time::fixedDeltaTime);
  EXPECT_EQ(opens(), 2) << "a scene change is no app open";
  for (int away = 0; away < 2; ++away) {
    mEngine.SetApplicationPaused(true);
    mEngine.SetApplicationPaused(false);
  }
  mEngine.SetApplicationPaused(false);
  EXPECT_EQ(opens(), 4) << "two returns in the menu, and a resume that was no return";
  mEngine.Shutdown();
}

}  // namespace
}  // namespace brisko
