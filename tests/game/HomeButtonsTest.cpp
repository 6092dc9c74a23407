// Every Home and Back button of the games leads to the main menu, pressed
// as a player presses it (review mode: no service call on the way), even
// with the shooter's bomb falling right behind it. And the shooter's how-to
// is on show only while the game stands still.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiDriver.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/ar/shooter/Faller.h"
#include "game/ar/shooter/TriGameController.h"
#include "game/ar/shooter/scene/ArShooterScene.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/score/scene/ScoreScene.h"

namespace brisko {
namespace {

// One way home: the scene to load, what to close or open there, and the button that must end in
// the menu. Paths are full ones from the canvas down, as the driver looks them up.
struct HomeCase {
  const char* name;
  SceneIndex scene;
  const char* panel;  // opened first ("" for the game's own screen)
  const char* button;
  const char* dismiss = "";  // pressed first: what the scene opens with
};

// GoogleTest finds this by its name and signature and prints the case's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }

// A row that leaves out its last field gets "" for it, and the test skips that press; MarkerHud
// alone names a dialog to close first.
const HomeCase kHomes[] = {
    {"ShooterHud", SceneIndex::kArShooter, "", "Canvas/BackButton"},
    {"ShooterGameOver", SceneIndex::kArShooter, "Canvas/GameOverPanel", "Canvas/GameOverPanel/HomeButton"},
    {"MarkerHud", SceneIndex::kArMarkerGame, "", "Canvas/HUD/BackButton", "Canvas/InstructionsDialog/CloseButton"},
    {"MarkerGameOver", SceneIndex::kArMarkerGame, "Canvas/GameOverPanel", "Canvas/GameOverPanel/HomeButton"},
    {"RunnerPause", SceneIndex::kRunner, "Canvas/PanelPause", "Canvas/PanelPause/HomeButton"},
    {"RunnerGameOver", SceneIndex::kRunner, "Canvas/PanelGameOver", "Canvas/PanelGameOver/HomeButton"},
};

// Gives each test a fresh engine with the four game scenes registered. The clock, input, screen
// and preferences belong to the whole process, so they are reset here before a scene is loaded.
class GameScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = true;
    RegisterRunnerScene(mEngine.scenes());
    RegisterScoreScene(mEngine.scenes());
    RegisterArMarkerScene(mEngine.scenes());
    RegisterArShooterScene(mEngine.scenes());
    // A bare scene under the menu's build index is enough, because the tests compare only that
    // index.
    mEngine.scenes().Register(ToInt(SceneIndex::kMainMenu), "MainMenu",
                              [](Scene& scene) { scene.CreateObject("UIManager"); });
    mDriver = std::make_unique<UiDriver>(mEngine);
  }
  void TearDown() override {
    // The driver was built on the engine, so it goes before the engine shuts down.
    mDriver.reset();
    mEngine.Shutdown();
  }

  Engine mEngine;
  std::unique_ptr<UiDriver> mDriver;
};

class HomeButtonsTest : public GameScenes, public ::testing::WithParamInterface<HomeCase> {};

// Loads the scene, closes what it opens with, shows the panel if the case names one, then presses
// the button and looks at which scene is active 60 steps later.
TEST_P(HomeButtonsTest, LeadsToTheMainMenu) {
  const HomeCase& home = GetParam();
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(home.scene)));
  mDriver->Step(5);
  if (*home.dismiss != '\0') {
    ASSERT_TRUE(mDriver->Press(home.dismiss)) << mDriver->lastError();
  }
  if (*home.panel != '\0') {
    GameObject* panel = mDriver->Find(home.panel);
    ASSERT_NE(panel, nullptr) << home.panel;
    // Switching the panel on directly saves playing up to a pause or a game over. The step after
    // it gives the scene a frame with the panel open before the press.
    panel->SetActive(true);
    mDriver->Step();
  }
  ASSERT_TRUE(mDriver->Press(home.button)) << mDriver->lastError();
  mDriver->Step(60);  // a loading panel's wait, a call's extra second
  ASSERT_NE(SceneManager::ActiveScene(), nullptr);
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kMainMenu));
}

// A press on a button is the button's: it shoots nothing behind it.
TEST_F(GameScenes, TheShootersHomeIsNotAShotAtTheBombBehindIt) {
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kArShooter)));
  mDriver->Step(5);
  auto* game = SceneManager::ActiveScene()->Find("TriGameController")->GetComponent<TriGameController>();
  ASSERT_NE(game, nullptr);
  Faller* bomb = nullptr;
  // Takes the last bomb in the list; which one does not matter, as it is moved below.
  for (Faller* f : game->mFallerAry) {
    if (f->ob_T == Faller::OB_T::bomb) bomb = f;
  }
  ASSERT_NE(bomb, nullptr);
  const Vector2 home = *mDriver->ScreenCenter("Canvas/BackButton");
  const Ray ray = game->Cam->ScreenPointToRay(home);
  // The ray runs from the camera through the centre of the button, so ten units along it the bomb
  // lies exactly behind the spot that is pressed.
  bomb->transform().SetPosition(ray.origin + ray.direction * 10.0f);
  game->EnergyVAl = 20;  // one shot bomb ends the game
  ASSERT_TRUE(mDriver->Press("Canvas/BackButton")) << mDriver->lastError();
  mDriver->Step(5);
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kMainMenu));
}

// Follows one strip through three states: shown before the start, hidden while the game runs, and
// shown again in the pause.
TEST_F(GameScenes, TheShootersHowToShowsOnlyWhileTheGameStandsStill) {
  ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kArShooter)));
  mDriver->Step(5);
  GameObject* howTo = mDriver->Find("Canvas/HowToStrip");
  ASSERT_NE(howTo, nullptr);
  EXPECT_TRUE(howTo->activeInHierarchy());
  ASSERT_TRUE(mDriver->Press("Canvas/StartButton")) << mDriver->lastError();
  mDriver->Step();
  EXPECT_FALSE(howTo->activeInHierarchy()) << "it would hide what falls";
  ASSERT_TRUE(mDriver->Press("Canvas/PauseButton")) << mDriver->lastError();
  mDriver->Step();
  EXPECT_TRUE(howTo->activeInHierarchy());
}

// The case names become the ends of the test names, as in LeadsToTheMainMenu/ShooterHud, so they
// must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EveryGame, HomeButtonsTest, ::testing::ValuesIn(kHomes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brisko
