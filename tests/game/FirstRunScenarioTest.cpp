// A first-time player from the start of the game to a run and back: the
// start-up, the language, number, PIN and nickname, the runner, the score
// screen, and the menu's leaderboard with the run's score; then a second
// start of the game goes straight to the returning player's menu. Every
// scene is the game's own, against the real service, played through the
// interface driver as a player would.
#include <gtest/gtest.h>

#include <string>

#include "app/DevLogin.h"
#include "app/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "tests/support/live_service/LiveService.h"

namespace brisko {
namespace {

class FirstRunScenario : public testing::LiveServiceTest {
 protected:
  void SetUp() override {
    LiveServiceTest::SetUp();
    mSettings = SettingsForThisService();
    ScoreManager::isReview = false;
  }
  void TearDown() override {
    mDriver.reset();
    LiveServiceTest::TearDown();
  }

  // Starts the game as main() does: every scene registered, the game state
  // loaded, scene 0.
  void StartGame() {
    mDriver.reset();
    const std::filesystem::path outbox = mService->smsOutbox();
    RegisterGameScenes(mEngine.scenes(), mSettings,
                       [outbox](const std::string& digits) { return DevOutboxPin(outbox, digits); });
    LoadGameState(GamePrefs());
    mDriver = std::make_unique<UiDriver>(mEngine);
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kStartUp)));
  }
  [[nodiscard]] int SceneShown() const { return SceneManager::ActiveScene()->buildIndex(); }
  bool WaitFor(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 50); ++frame) {
      if (done()) return true;
      mDriver->Step();
    }
    return done();
  }
  bool Shown(const std::string& path) const {
    GameObject* object = mDriver->Find("Canvas/" + path);
    return object != nullptr && object->activeInHierarchy();
  }
  // A player presses once the button has faded in.
  void Press(const std::string& path) {
    GameObject* object = mDriver->Find("Canvas/" + path);
    ASSERT_NE(object, nullptr) << path;
    const Selectable* widget = object->GetComponent<Selectable>();
    ASSERT_TRUE(WaitFor([&] { return widget == nullptr || widget->IsInteractable(); }, 2))
        << path << " never took presses";
    ASSERT_TRUE(mDriver->Press("Canvas/" + path)) << mDriver->lastError();
  }
  void Keys(const std::string& keypad, const std::string& text) {
    for (char c : text) Press(keypad + "/Key_" + std::string(1, c));
  }
  std::string Text(const std::string& path) const { return mDriver->ReadLabel("Canvas/" + path).value_or(""); }

  GameSettings mSettings;
  std::unique_ptr<UiDriver> mDriver;
};

TEST_F(FirstRunScenario, ANewPlayerLogsInRunsAndFindsTheirScoreOnTheLeaderboard) {
  StartGame();
  ASSERT_TRUE(WaitFor([&] { return SceneShown() == ToInt(SceneIndex::kMainMenu); }, 3)) << "no menu after start-up";
  ASSERT_TRUE(Shown("PanelLanguage")) << "a first open starts with the language";
  Press("PanelLanguage/ContinueButton");
  Keys("PanelInit/Keypad", "0771234567");
  Press("PanelInit/OkButton");
  std::string pin;
  ASSERT_TRUE(WaitFor([&] { return !(pin = DevOutboxPin(mService->smsOutbox(), "771234567")).empty(); }, 3));
  // The keypad takes presses again once the login call is over.
  ASSERT_TRUE(WaitFor([&] { return !InputHeld(*mEngine.scenes().active()); }, 3));
  Keys("PanelEnterPin/Keypad", pin);
  Press("PanelEnterPin/PinSubmitButton");
  ASSERT_TRUE(WaitFor([&] { return Shown("PanelEnterName"); }, 3));
  Keys("PanelEnterName/Keypad", "FIRST_RUNNER");
  Press("PanelEnterName/OkButton");
  ASSERT_TRUE(WaitFor([&] { return Shown("PanelLanguage") && !Shown("PanelEnterName"); }, 3));
  Press("PanelLanguage/ContinueButton");
  Press("Panelpaly/PlayButton");
  Press("PanelCharacterSelect/PlayButton");
  ASSERT_TRUE(WaitFor([&] { return SceneShown() == ToInt(SceneIndex::kRunner); }, 2));

  // No hands on the screen: the run ends at the first hurdle it meets.
  ASSERT_TRUE(WaitFor([&] { return Shown("PanelGameOver") || Shown("PanelGameOverRevive"); }, 120))
      << "the run never ended";
  const int score = ScoreManager::Distance();
  std::printf("run ended at %d after %.1f s\n", score, Time::time);
  EXPECT_GT(score, 0);
  Press(Shown("PanelGameOver") ? "PanelGameOver/ScoreButton" : "PanelGameOverRevive/ScoreButton");
  ASSERT_TRUE(WaitFor([&] { return SceneShown() == ToInt(SceneIndex::kScoreScreen); }, 5));
  Press("MenuButtons/MenuButton");
  ASSERT_TRUE(WaitFor([&] { return SceneShown() == ToInt(SceneIndex::kMainMenu); }, 2));

  EXPECT_FALSE(Shown("PanelLanguage")) << "back from a run, the player is known";
  Press("LeaderboardBtn");
  ASSERT_TRUE(WaitFor([&] { return Shown("LeaderboardDialog/Viewport/Rows/Row00"); }, 5)) << "an empty leaderboard";
  EXPECT_EQ(Text("LeaderboardDialog/CurrentUserName"), "FIRST_RUNNER");
  EXPECT_EQ(Text("LeaderboardDialog/CurrentUserHighScore"), std::to_string(score));
  EXPECT_EQ(Text("LeaderboardDialog/Viewport/Rows/Row00/Name"), "FIRST_RUNNER");
  EXPECT_EQ(Text("LeaderboardDialog/Viewport/Rows/Row00/Score"), std::to_string(score));

  // The game started again goes straight to the returning player's menu.
  StartGame();
  ASSERT_TRUE(WaitFor([&] { return SceneShown() == ToInt(SceneIndex::kMainMenu); }, 3));
  mDriver->Step(30);
  EXPECT_FALSE(Shown("PanelLanguage"));
  EXPECT_TRUE(Shown("Panelpaly"));
  EXPECT_TRUE(Shown("LeaderboardBtn"));
  EXPECT_FALSE(Shown("ServiceErrorDialog")) << Text("ServiceErrorDialog/Message");
}

}  // namespace
}  // namespace brisko
