// Every panel a player meets, at every window shape the game opens in:
// no two of the things it takes presses on overlap, none covers the panel's
// title, and each lies whole on the screen.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/GamePrefs.h"
#include "platform/render/Screen.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"
#include "scenes/ar_marker/ArMarkerScene.h"
#include "scenes/ar_shooter/ArShooterScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/runner/RunnerScene.h"
#include "scenes/score/ScoreScene.h"
#include "state/GameStateStorage.h"
#include "state/SceneIndex.h"
#include "state/ScoreManager.h"
#include "texts/LanguageId.h"

namespace brisko {
namespace {

struct WindowSize {
  int width;
  int height;
};

// Portrait phones (one as tall as many now are) and landscape windows.
constexpr WindowSize kSizes[] = {{540, 960}, {720, 1280}, {720, 1600}, {1280, 720}, {1920, 1080}};

// A screen as the player sees it: the panels that are open together, the
// ones whose buttons and titles are on show (paths under the canvas).
struct PanelCase {
  const char* name;
  SceneIndex scene;
  std::vector<std::string> open;
};

const PanelCase kPanels[] = {
    {"Menu", SceneIndex::kMainMenu,
     {"Backdrop", "Panelpaly", "CloseButton", "SettingsBtn", "LeaderboardBtn", "DailyLeaderboardBtn", "ProfileBtn",
      "DailyChallengePanel"}},
    {"CharacterSelect", SceneIndex::kMainMenu, {"PanelCharacterSelect"}},
    {"Abilities", SceneIndex::kMainMenu, {"PanelAbilities"}},
    {"Language", SceneIndex::kMainMenu, {"PanelLanguage"}},
    {"MobileNumber", SceneIndex::kMainMenu, {"PanelInit"}},
    {"Pin", SceneIndex::kMainMenu, {"PanelEnterPin"}},
    {"Nickname", SceneIndex::kMainMenu, {"PanelEnterName"}},
    {"Settings", SceneIndex::kMainMenu, {"SettingsDialog"}},
    {"Profile", SceneIndex::kMainMenu, {"ProfileDialog"}},
    {"Leaderboard", SceneIndex::kMainMenu, {"LeaderboardDialog"}},
    {"DailyLeaderboard", SceneIndex::kMainMenu, {"DailyLeaderboardDialog"}},
    {"PrizeDraw", SceneIndex::kMainMenu, {"VexaTolviDialog"}},
    {"RunnerGameOver", SceneIndex::kRunner, {"PanelGameOver"}},
    {"RunnerRevive", SceneIndex::kRunner, {"PanelGameOverRevive"}},
    {"RunnerPause", SceneIndex::kRunner, {"PanelPause"}},
    {"RunnerWheel", SceneIndex::kRunner, {"WheelPanel"}},
    {"RunnerWheelReward", SceneIndex::kRunner, {"RewardPanel"}},
    {"RunnerServiceError", SceneIndex::kRunner, {"ServiceErrorDialog"}},
    {"ScoreScreen", SceneIndex::kScoreScreen, {}},
    {"ScoreReward", SceneIndex::kScoreScreen, {"PanelReward"}},
    {"ArMarkerInstructions", SceneIndex::kArMarkerGame, {"InstructionsDialog"}},
    {"ArMarkerWheel", SceneIndex::kArMarkerGame, {"GameWheelPanel"}},
    {"ArMarkerReward", SceneIndex::kArMarkerGame, {"RewardPanel"}},
    {"ArMarkerGameOver", SceneIndex::kArMarkerGame, {"GameOverPanel"}},
    {"ArShooterGameOver", SceneIndex::kArShooter, {"GameOverPanel"}},
};

struct Placed {
  std::string path;
  ScreenRect rect;
};

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  constexpr float kTouch = 0.5f;  // edges that meet do not overlap
  return a.x + kTouch < b.xMax() && b.x + kTouch < a.xMax() && a.y + kTouch < b.yMax() && b.y + kTouch < a.yMax();
}

// Some of it takes a press: a button under a panel that covers it whole (a
// form kept under another until it is uncovered) is not on show, while two
// that overlap each still show a corner.
bool Visible(Scene& scene, const RectLayout& rect) {
  const ScreenRect r = rect.GetScreenRect();
  const Vector2 points[] = {r.center(),
                            {r.x + 0.1f * r.width, r.y + 0.1f * r.height},
                            {r.xMax() - 0.1f * r.width, r.y + 0.1f * r.height},
                            {r.x + 0.1f * r.width, r.yMax() - 0.1f * r.height},
                            {r.xMax() - 0.1f * r.width, r.yMax() - 0.1f * r.height}};
  for (const Vector2 p : points) {
    const GameObject* hit = scene.System<UiSystem>().Raycast(p);
    if (hit != nullptr && hit->transform().IsChildOf(rect.transform())) return true;
  }
  return false;
}

std::string Describe(const Placed& p) {
  return p.path + " [" + std::to_string(static_cast<int>(p.rect.x)) + ".." +
         std::to_string(static_cast<int>(p.rect.xMax())) + " x " + std::to_string(static_cast<int>(p.rect.y)) +
         ".." + std::to_string(static_cast<int>(p.rect.yMax())) + "]";
}

class PanelLayoutTest : public ::testing::TestWithParam<std::tuple<PanelCase, WindowSize>> {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = true;
    ScoreManager::LanID = LanguageId::kEnglish;
    RegisterMenuScene(mEngine.scenes(), {});
    RegisterRunnerScene(mEngine.scenes());
    RegisterScoreScene(mEngine.scenes());
    RegisterArMarkerScene(mEngine.scenes());
    RegisterArShooterScene(mEngine.scenes());
  }
  void TearDown() override {
    mEngine.Shutdown();
    Physics::ResetLayerMatrix();
    Screen::Reset();
    ScoreManager::isReview = false;
  }

  Engine mEngine;
};

TEST_P(PanelLayoutTest, ButtonsStandApartOnScreen) {
  const auto& [panel, size] = GetParam();
  Screen::width = size.width;
  Screen::height = size.height;
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(panel.scene)));
  for (int i = 0; i < 3; ++i) mEngine.Frame(Time::fixedDeltaTime);
  Scene& scene = *SceneManager::ActiveScene();

  std::vector<GameObject*> roots;
  for (const std::string& path : panel.open) {
    GameObject* object = scene.Find("Canvas/" + path);
    ASSERT_NE(object, nullptr) << path;
    object->SetActive(true);
    roots.push_back(object);
  }
  if (roots.empty()) roots.push_back(scene.Find("Canvas"));
  ASSERT_NE(roots.front(), nullptr);
  scene.System<UiSystem>().Layout();

  const auto under = [&roots](const GameObject& object) {
    for (const GameObject* root : roots) {
      if (object.transform().IsChildOf(root->transform())) return true;
    }
    return false;
  };
  // What takes a press: buttons and toggles, and pictures that are dragged
  // (the wheel's key); a panel's own backing is not one.
  std::vector<Placed> buttons;
  std::vector<Placed> titles;
  std::set<std::string> seen;
  const auto isRoot = [&roots](const GameObject& object) {
    return std::find(roots.begin(), roots.end(), &object) != roots.end();
  };
  scene.ForEachComponent([&](Component& component) {
    GameObject& object = component.gameObject();
    if (!object.activeInHierarchy() || !under(object)) return;
    auto* rect = object.GetComponent<RectLayout>();
    if (rect == nullptr) return;
    // A dragged picture (the wheel's key), not a list that scrolls.
    const bool dragged = dynamic_cast<DragHandler*>(&component) != nullptr &&
                         dynamic_cast<ScrollView*>(&component) == nullptr && !isRoot(object);
    const bool pressable = (dynamic_cast<Selectable*>(&component) != nullptr && component.enabled()) || dragged;
    if (pressable && Visible(scene, *rect) && seen.insert(object.Path()).second) {
      buttons.push_back({object.Path(), rect->GetScreenRect()});
    } else if (&component == rect && object.name() == "Title") {
      titles.push_back({object.Path(), rect->GetScreenRect()});
    }
  });
  ASSERT_FALSE(buttons.empty());

  const ScreenRect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const ScreenRect& r = buttons[i].rect;
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.xMax() + 0.5f && r.yMax() <= screen.yMax() + 0.5f)
        << Describe(buttons[i]) << " leaves the screen";
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      // A button inside another (a close cross on a banner) is part of it.
      if (buttons[j].path.starts_with(buttons[i].path + "/") || buttons[i].path.starts_with(buttons[j].path + "/")) {
        continue;
      }
      EXPECT_FALSE(Overlap(r, buttons[j].rect)) << Describe(buttons[i]) << " overlaps " << Describe(buttons[j]);
    }
    for (const Placed& title : titles) {
      EXPECT_FALSE(Overlap(r, title.rect)) << Describe(buttons[i]) << " covers " << Describe(title);
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<PanelCase, WindowSize>>& info) {
  const auto& [panel, size] = info.param;
  return std::string(panel.name) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(EveryPanelAndWindow, PanelLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kPanels), ::testing::ValuesIn(kSizes)), CaseName);

}  // namespace
}  // namespace brisko
