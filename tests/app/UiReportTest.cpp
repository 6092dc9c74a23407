// The UI report a script plays a window by: what a player can reach, pressed
// or dragged, by path and window position.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/UiReport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/common/state/SceneIndex.h"
#include "game/runner/scene/RunnerScene.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

TEST(UiReportTest, TheWheelsKeyIsListedAsDraggedBesideTheButtons) {
  Time::Reset();
  Input::Reset();
  InstallGamePrefs(nullptr);
  Screen::width = 540;
  Screen::height = 960;
  Engine engine;
  RegisterRunnerScene(engine.scenes());
  ASSERT_TRUE(engine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
  Scene& scene = *SceneManager::ActiveScene();
  // A cash machine met: the wheel and its key and lock over the run.
  for (const char* panel : {"Canvas/WheelPanel", "Canvas/GameWheel"}) scene.Find(panel)->SetActive(true);
  engine.Frame(Time::fixedDeltaTime);

  const testing::TempFolder folder("brisko-ui-report");
  const std::string file = folder / "report.jsonl";
  {
    UiReport report(file, UiReport::Clock::now(), [](Vector2 pixel) { return Vector2(pixel.x, 960 - pixel.y); });
    ASSERT_TRUE(report.open());
    report.EndOfFrame(scene);
    // A call a press started holds every press: nothing is listed, so a
    // script waits instead of pressing into nothing.
    scene.System<UiSystem>().HoldInputWhile([] { return true; });
    report.EndOfFrame(scene);
  }
  std::ifstream in(file);
  std::string line;
  ASSERT_TRUE(std::getline(in, line)) << "no line written";
  const nlohmann::json shown = nlohmann::json::parse(line);
  std::string heldLine;
  ASSERT_TRUE(std::getline(in, heldLine)) << "no line written while the call runs";
  EXPECT_TRUE(nlohmann::json::parse(heldLine).at("pressable").empty()) << heldLine;
  int keys = 0;
  for (const nlohmann::json& item : shown.at("pressable")) {
    const bool dragged = item.value("drag", false);
    EXPECT_EQ(dragged, item.at("path") == "Canvas/WheelPanel/Key") << item.dump();
    if (dragged) ++keys;
    // On the window, y down.
    EXPECT_TRUE(item.at("x") >= 0 && item.at("x") <= 540 && item.at("y") >= 0 && item.at("y") <= 960) << item.dump();
  }
  EXPECT_EQ(keys, 1) << shown.dump();
  engine.Shutdown();
}

}  // namespace
}  // namespace brisko
