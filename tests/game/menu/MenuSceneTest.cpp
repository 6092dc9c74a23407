// The main menu as a player meets it, against the real service: the first
// open's language, number, PIN and nickname; a returning player; review
// mode; the dialogs, the settings, the leaderboards and the play path.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/DevLogin.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/net/GameHttp.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/TextTable.h"
#include "game/common/ui_effects/PanelFade.h"
#include "game/menu/LocalisedText.h"
#include "game/menu/OTPManager.h"
#include "game/menu/UIManager.h"
#include "game/menu/client/ServicesManagerClient.h"
#include "protocol/Paths.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {

using testing::LogCapture;
using testing::MenuFixture;

class MenuSceneTest : public MenuFixture {
 protected:
  // Stores what a player who logged in before has, token and all.
  void KnownPlayer() { LogIn("771234599"); }
};

TEST_F(MenuSceneTest, AFirstOpenLogsInByNumberAndPinAndChoosesANickname) {
  Sdks::Reset();
  std::optional<LogCapture> opening(std::in_place);
  OpenMenu();
  // The version check passed; a player never logged in has no balance to read.
  EXPECT_TRUE(opening->Contains("UserHealthServiceCall"));
  EXPECT_FALSE(opening->Contains("GetDrawVexaPointsServiceCall"));
  EXPECT_FALSE(opening->Contains("DailyChallengeServiceCall"));
  opening.reset();
  ASSERT_TRUE(Shown("PanelLanguage"));
  EXPECT_FALSE(Shown("Panelpaly"));
  EXPECT_TRUE(ScoreManager::tuteOn) << "a first open turns the runner tutorial on";

  Press("PanelLanguage/ContinueButton");
  ASSERT_TRUE(Shown("PanelInit"));
  // The keypad types into the field; a leading 0 is kept and sent.
  Key("PanelInit/Keypad", "0771234567");
  EXPECT_EQ(Text("PanelInit/NumberField/Text"), "0771234567");
  Press("PanelInit/OkButton");
  EXPECT_TRUE(Shown("PanelEnterPin"));
  EXPECT_FALSE(Shown("PanelInit"));
  EXPECT_EQ(Text("PanelEnterPin/PinText"), "Enter the Pin Received to\n+94771234567") << "+94 and the nine digits";
  EXPECT_EQ(Text("PanelEnterPin/AttemptsText"), "Attempts left : 3");
  Settle();
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kPrepaid), 1) << "the login's reply says the line is prepaid";
  EXPECT_TRUE(ScoreManager::isPrepaid);
  const std::string pin = LastPin("771234567");
  ASSERT_EQ(pin.size(), 6u);
  EXPECT_EQ(Text("PanelEnterPin/DevPinNotice"), "Development service: PIN " + pin + " sent to 94771234567");

  Key("PanelEnterPin/Keypad", pin);
  Press("PanelEnterPin/PinSubmitButton");
  Settle();
  // The service still names the player by the number: a nickname is due.
  ASSERT_TRUE(Shown("PanelEnterName"));
  EXPECT_FALSE(Shown("PanelEnterPin"));
  EXPECT_FALSE(GamePrefs().HasKey("mNickName"));
  EXPECT_FALSE(RebuildAccessToken(GamePrefs()).empty()) << "the token is stored in its pieces";

  Key("PanelEnterName/Keypad", "RUNNER_ONE");
  Press("PanelEnterName/OkButton");
  Settle();
  EXPECT_FALSE(Shown("PanelEnterName"));
  EXPECT_TRUE(Shown("PanelLanguage"));
  for (const char* button : {"ProfileBtn", "LeaderboardBtn", "SettingsBtn", "DailyLeaderboardBtn"}) {
    EXPECT_TRUE(Shown(button)) << button;
  }
  const PreferenceStore& store = GamePrefs();
  EXPECT_EQ(GetPref(store, prefs::kNickName), "RUNNER_ONE");
  EXPECT_EQ(GetPref(store, prefs::kMobileNumber), "0771234567");
  for (IntPref key : {prefs::kFirstLogin, prefs::kFirstLoginX, prefs::kFirstLoginXX}) EXPECT_EQ(GetPref(store, key), 1);
  // The draw points were read after the login: a new player has none.
  EXPECT_EQ(Text("Panelpaly/VexaPointsTXT"), "0");
  bool registered = false;
  for (const SdkCall& call : Sdks::Recorder().calls()) registered |= call.name == "Registration";
  EXPECT_TRUE(registered) << "a new player's nickname is an analytics event";

  // On from the language panel: the play panel, and the quit button.
  Press("PanelLanguage/ContinueButton");
  EXPECT_TRUE(Shown("Panelpaly"));
  EXPECT_TRUE(Shown("CloseButton"));
}

TEST_F(MenuSceneTest, EveryRefusedPinCostsATryAndSaysThePinIsWrong) {
  OpenMenu();
  Press("PanelLanguage/ContinueButton");
  Key("PanelInit/Keypad", "771234569");
  Press("PanelInit/OkButton");
  Settle();
  const std::string pin = LastPin("771234569");
  const std::string wrong = pin == "000000" ? "111111" : "000000";
  Key("PanelEnterPin/Keypad", wrong);
  Press("PanelEnterPin/PinSubmitButton");
  Settle();
  EXPECT_TRUE(Shown("ServiceErrorDialog"));
  EXPECT_EQ(Text("ServiceErrorDialog/Message"), "Incorrect PIN. Please Try Again");
  EXPECT_FALSE(Shown("ServiceErrorDialog/RetryButton")) << "a login error offers no retry";
  EXPECT_EQ(Text("PanelEnterPin/AttemptsText"), "Attempts left : 2");
  EXPECT_TRUE(Shown("PanelEnterPin"));
}

TEST_F(MenuSceneTest, AKnownPlayerSkipsTheNicknameAndThePinPathIsEscaped) {
  OpenMenu();
  LogInThroughTheMenu("771234570", "SECOND_RUNNER");
  // Logging in again, on a fresh device, with the number written another way.
  InstallGamePrefs(nullptr);
  mEngine.scenes().LoadNow(ToInt(SceneIndex::kMainMenu));
  Settle();
  Press("PanelLanguage/ContinueButton");
  Key("PanelInit/Keypad", "0771234570");
  Press("PanelInit/OkButton");
  Settle();
  Settle(0.6);
  Key("PanelEnterPin/Keypad", LastPin("771234570"));
  Press("PanelEnterPin/PinSubmitButton");
  Settle();
  EXPECT_FALSE(Shown("PanelEnterName")) << "a player with a nickname goes straight on";
  EXPECT_TRUE(Shown("PanelLanguage"));
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kNickName), "SECOND_RUNNER");
}

TEST_F(MenuSceneTest, WithoutANetworkTheMenuSaysSoAndOffersTheRetry) {
  for (std::string* base : {&mSettings.URL_TXT, &mSettings.URL_TXT_Debug}) *base = DeadBase();
  OpenMenu();
  ASSERT_TRUE(Shown("ServiceErrorDialog")) << "the version check got no answer";
  EXPECT_EQ(Text("ServiceErrorDialog/Message"),
            "No Internet Connection! Please enable Data connection on your Phone and try again");
  EXPECT_TRUE(Shown("ServiceErrorDialog/RetryButton"));
  Press("ServiceErrorDialog/CloseButton");
  // A login sent without a network says the same, without the retry.
  Press("PanelLanguage/ContinueButton");
  Key("PanelInit/Keypad", "771234574");
  Press("PanelInit/OkButton");
  Settle();
  EXPECT_EQ(Text("ServiceErrorDialog/Message"),
            "No Internet Connection! Please enable Data connection on your Phone and try again");
  EXPECT_FALSE(Shown("ServiceErrorDialog/RetryButton"));
}

TEST_F(MenuSceneTest, BadNumbersAndNamesAreRefusedBeforeAnythingIsSent) {
  OpenMenu();
  Press("PanelLanguage/ContinueButton");
  Key("PanelInit/Keypad", "7712345");
  Press("PanelInit/OkButton");
  EXPECT_EQ(Text("PanelInit/InvalidMobile"), "Invalid Telquor Number");
  EXPECT_TRUE(Shown("PanelInit"));
  EXPECT_EQ(GameHttp().ActiveCount(), 0u);

  // The service refuses a number the panel lets through.
  Key("PanelInit/Keypad", "00000000000000000771");
  menu().ValidateMobileNumber("+94881234567 771234571");
  menu().InitialOpenOK();
  Settle();
  EXPECT_EQ(Text("ServiceErrorDialog/Message"), "Sorry, the number is not valid");

  // An empty PIN sends nothing; nor does a name of 3 characters or the number itself.
  LogCapture log;
  menu().ValidatePin("1");
  menu().ValidatePin("");
  menu().OkButtonPin();
  menu().ValidateMobileNumber("7712345729");
  menu().ValidateNickName("abc");
  EXPECT_EQ(Text("PanelEnterName/EnterNickName"), "Invalid Name");
  menu().ValidateNickName("abcd");
  EXPECT_EQ(Text("PanelEnterName/EnterNickName"), "");
  menu().ValidateNickName("7712345729");
  menu().EnterNameOK();
  EXPECT_EQ(Text("PanelEnterName/EnterNickName"), "Invalid Name");
  Settle();
  EXPECT_FALSE(log.Contains("EnterPinServiceCall")) << log.Joined();
  EXPECT_FALSE(log.Contains("UserNameServiceCall")) << log.Joined();
}

TEST_F(MenuSceneTest, AReturningPlayerSeesThePlayPanelAndTheOnlineButtons) {
  KnownPlayer();
  SetPref(GamePrefs(), prefs::kCoinBank, 1234);
  SetPref(GamePrefs(), prefs::kDataPackRevives, 2);
  SetPref(GamePrefs(), prefs::kScratchCardRevives, 1);
  OpenMenu();
  EXPECT_FALSE(Shown("PanelLanguage"));
  for (const char* shown :
       {"Panelpaly", "CloseButton", "SettingsBtn", "LeaderboardBtn", "DailyLeaderboardBtn", "ProfileBtn"}) {
    EXPECT_TRUE(Shown(shown)) << shown;
  }
  EXPECT_EQ(Text("Panelpaly/CoinCountLBL"), "1234");
  EXPECT_EQ(Text("Panelpaly/LivesTxt"), "3");
  EXPECT_FALSE(ScoreManager::tuteOn);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kTutorialAR), "true") << "written when absent";
}

TEST_F(MenuSceneTest, ALoginThatNeverCompletedIsStillAFirstOpen) {
  SetPref(GamePrefs(), prefs::kFirstLogin, 1);
  LogCapture log;
  OpenMenu();
  EXPECT_TRUE(Shown("PanelLanguage"));
  EXPECT_TRUE(log.Contains("UserHealthServiceCall"));
  // The version check was told a login completed before: it reads the balance and the challenge.
  EXPECT_TRUE(log.Contains("GetDrawVexaPointsServiceCall")) << log.Joined();
  EXPECT_TRUE(log.Contains("DailyChallengeServiceCall"));
}

TEST_F(MenuSceneTest, ReviewModeHidesTheServiceAndMakesNoCall) {
  ScoreManager::isReview = true;
  LogCapture log;
  OpenMenu();
  EXPECT_TRUE(Shown("Panelpaly"));
  EXPECT_TRUE(Shown("SettingsBtn"));
  EXPECT_TRUE(Shown("CloseButton"));
  EXPECT_FALSE(Shown("PanelLanguage"));
  const auto expectOnlineButtonsOff = [&](const char* when) {
    for (const char* online : {"Panelpaly/ARGameButton", "Panelpaly/VexatolviButton"}) {
      EXPECT_FALSE(mDriver->Find("Canvas/" + std::string(online))->GetComponent<Image>()->enabled())
          << online << " " << when;
      EXPECT_FALSE(mDriver->Press("Canvas/" + std::string(online))) << online << " can be pressed " << when;
    }
  };
  expectOnlineButtonsOff("at first");
  // A language change shows the play panel again; its buttons fade in, but
  // not the ones review mode took away.
  ASSERT_EQ(menu().currentPanel(), mDriver->Find("Canvas/Panelpaly"));
  Press("SettingsBtn");
  Press("SettingsDialog/TamilToggle");
  ASSERT_EQ(ScoreManager::LanID, 2);
  Press("SettingsDialog/BackButton");
  expectOnlineButtonsOff("after a language change");
  EXPECT_FALSE(log.Contains("UserHealthServiceCall"));
  ScoreManager::LanID = 1;
}

TEST_F(MenuSceneTest, OpeningADialogClosesTheOneBeforeAndALanguageChangeRedrawsIt) {
  KnownPlayer();
  OpenMenu();
  Press("SettingsBtn");
  ASSERT_TRUE(Shown("SettingsDialog"));
  EXPECT_TRUE(Shown("BlackPanel"));
  GameObject* settings = mDriver->Find("Canvas/SettingsDialog");
  EXPECT_EQ(menu().currentDialog(), settings);
  menu().CallDialog(settings);
  EXPECT_TRUE(Shown("SettingsDialog")) << "the same dialog again stays";

  // Tamil from the settings dialog: it is redrawn at once, its switches show it.
  auto toggle = [&](const char* name) {
    return mDriver->Find("Canvas/SettingsDialog/" + std::string(name))->GetComponent<Toggle>();
  };
  EXPECT_TRUE(toggle("EnglishToggle")->isOn());
  Press("SettingsDialog/TamilToggle");
  EXPECT_EQ(ScoreManager::LanID, 2);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kLanguage), 2);
  EXPECT_TRUE(toggle("TamilToggle")->isOn());
  EXPECT_FALSE(toggle("EnglishToggle")->isOn()) << "the dialog was not redrawn";
  // Every text on show is Tamil now, the menu's corner and bottom buttons
  // outside the dialog and the play panel too.
  int texts = 0;
  mEngine.scenes().active()->ForEachComponent([&](const Component& c) {
    const auto* text = dynamic_cast<const UniCoder*>(&c);
    if (text == nullptr || !c.gameObject().activeInHierarchy()) return;
    const std::optional<LocalText> expected = LookUpText(text->key, LanguageId::kTamil);
    EXPECT_EQ(text->label->text, expected->text) << c.gameObject().Path();
    ++texts;
  });
  EXPECT_GE(texts, 10);
  // Turning the language's switch off changes nothing.
  Press("SettingsDialog/TamilToggle");
  EXPECT_EQ(ScoreManager::LanID, 2);
  EXPECT_TRUE(toggle("TamilToggle")->isOn());

  Press("SettingsDialog/BackButton");
  mDriver->StepFor(PanelFade::kSeconds);
  EXPECT_FALSE(Shown("BlackPanel"));
  Press("ProfileBtn");
  EXPECT_TRUE(Shown("ProfileDialog"));
  mDriver->Find("Canvas/LeaderboardDialog")->SetActive(true);
  EXPECT_FALSE(Shown("ProfileDialog")) << "opening a dialog closes the one before";
  ScoreManager::LanID = 1;
}

// Every text of the language panel on show is drawn again in the language
// chosen, text and font together; a panel not on show waits to be shown.
TEST_F(MenuSceneTest, ChoosingALanguageOnTheFirstPanelRedrawsEveryTextOnIt) {
  OpenMenu();
  ASSERT_TRUE(Shown("PanelLanguage"));
  const Transform& panel = mDriver->Find("Canvas/PanelLanguage")->transform();
  const Scene& scene = *mEngine.scenes().active();
  const std::string numberPrompt = Text("PanelInit/Prompt");

  for (const auto& [toggle, language] : {std::pair{"PanelLanguage/TamilToggle", LanguageId::kTamil},
                                         std::pair{"PanelLanguage/SinhalaToggle", LanguageId::kSinhala},
                                         std::pair{"PanelLanguage/EnglishToggle", LanguageId::kEnglish}}) {
    SCOPED_TRACE(toggle);
    Press(toggle);
    ASSERT_EQ(ScoreManager::LanID, language);
    int texts = 0;
    scene.ForEachComponent([&](const Component& c) {
      const auto* text = dynamic_cast<const UniCoder*>(&c);
      if (text == nullptr || !c.gameObject().activeInHierarchy() || !c.transform().IsChildOf(panel)) return;
      const Label& label = *text->label;
      const std::optional<LocalText> expected = LookUpText(text->key, language);
      EXPECT_EQ(label.text, expected->text) << TextRowOf(text->key).name;
      EXPECT_EQ(label.font, menu().Fonts().For(expected->fontLanguage)) << TextRowOf(text->key).name;
      ++texts;
    });
    EXPECT_GE(texts, 5) << "the prompt, the three switches and the button";
  }
  // The languages' names keep their own scripts whatever the language.
  EXPECT_EQ(mDriver->Find("Canvas/PanelLanguage/SinhalaToggle/Text")->GetComponent<Label>()->font,
            menu().Fonts().SinhalaFont);
  EXPECT_EQ(Text("PanelInit/Prompt"), numberPrompt) << "a panel not on show is redrawn when shown";
}

// A PIN login on another phone replaces this phone's token. The menu takes
// the player back to the login and says why; coins and progress stay, and
// logging in again brings the online menu back.
TEST_F(MenuSceneTest, AReplacedTokenLeadsBackToTheLoginAndKeepsTheValues) {
  LogIn("771234598");
  SetPref(GamePrefs(), prefs::kCoinBank, 700);
  SetPref(GamePrefs(), prefs::kCharacterBought[0], 1);
  {
    PreferenceStore otherPhone;
    std::string error;
    ASSERT_TRUE(DevLogin(Base(), mService->smsOutbox(), "771234598", otherPhone, error)) << error;
  }
  OpenMenu();
  Settle();  // the menu opens again, on the login
  ASSERT_TRUE(Shown("PanelInit"));
  EXPECT_FALSE(Shown("Panelpaly"));
  EXPECT_FALSE(Shown("LeaderboardBtn"));
  ASSERT_TRUE(Shown("ServiceErrorDialog"));
  EXPECT_EQ(Text("ServiceErrorDialog/Message"),
            "You were logged out, perhaps by a login on another phone. Please log in again: your coins and progress are "
            "kept.");
  EXPECT_FALSE(Shown("ServiceErrorDialog/RetryButton"));
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 700);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCharacterBought[0]), 1);
  EXPECT_EQ(Text("Panelpaly/CoinCountLBL"), "700");
  EXPECT_TRUE(RebuildAccessToken(GamePrefs()).empty()) << "the refused token is forgotten";

  // The message is shown once; the next open without a login is the plain first open.
  Press("ServiceErrorDialog/CloseButton");
  Key("PanelInit/Keypad", "771234598");
  Press("PanelInit/OkButton");
  Settle();
  Settle(0.6);
  Key("PanelEnterPin/Keypad", LastPin("771234598"));
  Press("PanelEnterPin/PinSubmitButton");
  Settle();
  if (Shown("PanelEnterName")) {
    Key("PanelEnterName/Keypad", "BACK_AGAIN");
    Press("PanelEnterName/OkButton");
    Settle();
  }
  EXPECT_FALSE(Shown("ServiceErrorDialog")) << Text("ServiceErrorDialog/Message");
  EXPECT_FALSE(RebuildAccessToken(GamePrefs()).empty());
  mEngine.scenes().LoadNow(ToInt(SceneIndex::kMainMenu));
  Settle();
  EXPECT_TRUE(Shown("Panelpaly"));
  EXPECT_TRUE(Shown("LeaderboardBtn"));
  EXPECT_FALSE(Shown("ServiceErrorDialog")) << Text("ServiceErrorDialog/Message");
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 700);
}

// A blocked player's balance is refused with 401 too: that one is a block,
// and the login stays.
TEST_F(MenuSceneTest, ABlockedPlayerIsToldSoAndKeepsTheLogin) {
  LogIn("771234597");
  const std::string token = RebuildAccessToken(GamePrefs());
  ASSERT_EQ(Admin("user block --mobile 771234597"), 0);
  ASSERT_TRUE(testing::PollUntil([&] { return Fetch(ServiceGet(Base(), paths::kDrawPoints, token)).status == 401; },
                                 std::chrono::seconds(5), "the block reaching the service"));
  OpenMenu();
  Settle();  // the balance is read after the version check
  EXPECT_EQ(Text("ServiceErrorDialog/Message"), "User is Blocked!");
  EXPECT_TRUE(Shown("Panelpaly"));
  EXPECT_EQ(RebuildAccessToken(GamePrefs()), token);
}

TEST_F(MenuSceneTest, TheSettingsSwitchesShowWhatIsInEffectAndClosingSaves) {
  KnownPlayer();
  SetPref(GamePrefs(), prefs::kSfxOff, 1);
  SetPref(GamePrefs(), prefs::kTutorialAR, "false");
  OpenMenu();
  Press("SettingsBtn");
  auto on = [&](const char* name) {
    return mDriver->Find("Canvas/SettingsDialog/" + std::string(name))->GetComponent<Toggle>()->isOn();
  };
  EXPECT_FALSE(on("SoundToggle"));
  EXPECT_TRUE(on("MusicToggle"));
  EXPECT_TRUE(on("EnglishToggle"));
  EXPECT_FALSE(on("RunnerTutorialToggle"));
  EXPECT_FALSE(on("ArInstructionsToggle"));
  Press("SettingsDialog/SoundToggle");
  Press("SettingsDialog/ArInstructionsToggle");
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kTutorialAR), "true");
  ScoreManager::SetRemainingCoinCount(77);
  Press("SettingsDialog/BackButton");
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kSfxOff), 0);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 77);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinCountHash), CoinCountHash(mSettings, 77));
}

TEST_F(MenuSceneTest, ClearDataAsksFirstAndThenStartsAFirstOpenAgain) {
  KnownPlayer();
  SetPref(GamePrefs(), prefs::kCoinBank, 500);
  OpenMenu();
  Press("SettingsBtn");
  Press("SettingsDialog/ClearDataButton");
  ASSERT_TRUE(Shown("SettingsDialog/ClearDataConfirm"));
  EXPECT_EQ(Text("SettingsDialog/ClearDataConfirm/Question"),
            "Clear all data? Your coins, characters, levels and login on this phone will be lost.");
  Press("SettingsDialog/ClearDataConfirm/CancelButton");
  Settle();
  EXPECT_FALSE(Shown("SettingsDialog/ClearDataConfirm"));
  EXPECT_TRUE(Shown("SettingsDialog")) << "Cancel keeps the settings open";
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 500) << "Cancel keeps everything";
  EXPECT_FALSE(RebuildAccessToken(GamePrefs()).empty());

  Press("SettingsDialog/ClearDataButton");
  Press("SettingsDialog/ClearDataConfirm/ConfirmButton");
  Settle();
  EXPECT_FALSE(GamePrefs().HasKey("R_C"));
  EXPECT_TRUE(Shown("PanelLanguage"));
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 0);
}

TEST_F(MenuSceneTest, GoingToTheBackgroundSavesTheValuesHashAndEscapeQuits) {
  KnownPlayer();
  SetPref(GamePrefs(), prefs::kCoinBank, 42);
  OpenMenu();
  mEngine.SetApplicationPaused(true);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kSavedValuesHash), SavedValuesHash(mSettings, GamePrefs()));
  mEngine.SetApplicationPaused(false);
  // The back key quits from any panel, a dialog open or not.
  Press("ProfileBtn");
  EXPECT_FALSE(Engine::quitRequested());
  mDriver->PressKey(KeyCode::kEscape);
  EXPECT_TRUE(Engine::quitRequested());
}

TEST_F(MenuSceneTest, TheLeaderboardShowsThePlayersScore) {
  OpenMenu();
  LogInThroughTheMenu("771234572", "TOP_SCORER");
  ASSERT_TRUE(EndARunScoring(40));
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // the board's cache

  Press("PanelLanguage/ContinueButton");
  Press("LeaderboardBtn");
  Settle();
  EXPECT_EQ(Text("LeaderboardDialog/CurrentUserName"), "TOP_SCORER");
  EXPECT_EQ(Text("LeaderboardDialog/CurrentUserHighScore"), "40");
  EXPECT_EQ(ScoreManager::HighScore(), 40);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kHighScore), 40);
  ASSERT_TRUE(Shown("LeaderboardDialog/Viewport/Rows/Row00"));
  EXPECT_EQ(Text("LeaderboardDialog/Viewport/Rows/Row00/Rank"), "1 - ");
  EXPECT_EQ(Text("LeaderboardDialog/Viewport/Rows/Row00/Name"), "TOP_SCORER");
  EXPECT_EQ(Text("LeaderboardDialog/Viewport/Rows/Row00/Score"), "40");
  EXPECT_FALSE(Shown("LeaderboardDialog/Viewport/Rows/Row01"));
}

TEST_F(MenuSceneTest, TheDailyBoardOpensOnTodayAndItsButtonsFollowTheDay) {
  OpenMenu();
  LogInThroughTheMenu("771234573", "DAILY_ONE");
  Press("PanelLanguage/ContinueButton");
  Press("DailyLeaderboardBtn");
  Settle();
  EXPECT_EQ(services().dailyDay(), 1);
  EXPECT_EQ(services().dailyPage(), 0);
  // No challenge today: nobody played it.
  EXPECT_EQ(Text("DailyLeaderboardDialog/DailyChallengeLBDate"), "No Players");
  auto interactable = [&](const char* name) {
    return mDriver->Find("Canvas/DailyLeaderboardDialog/" + std::string(name))->GetComponent<Button>()->interactable;
  };
  EXPECT_TRUE(interactable("PrevDateBtn"));
  EXPECT_FALSE(interactable("NxtDateBtn"));
  EXPECT_FALSE(interactable("PrevDataBtn"));
  EXPECT_FALSE(interactable("NxtDataBtn"));
  Press("DailyLeaderboardDialog/PrevDateBtn");
  mDriver->Press("Canvas/DailyLeaderboardDialog/PrevDateBtn");  // at once, while the read runs
  EXPECT_EQ(services().dailyDay(), 2) << "a second press while the read runs does nothing";
  Settle();
  EXPECT_TRUE(interactable("PrevDateBtn"));
  EXPECT_TRUE(interactable("NxtDateBtn"));
  Press("DailyLeaderboardDialog/PrevDateBtn");
  Settle();
  EXPECT_EQ(services().dailyDay(), 3);
  EXPECT_FALSE(interactable("PrevDateBtn"));
  EXPECT_TRUE(interactable("NxtDateBtn"));
}

TEST_F(MenuSceneTest, ThePlayPathOpensEachGame) {
  KnownPlayer();
  for (SceneIndex game : {SceneIndex::kRunner, SceneIndex::kArMarkerGame, SceneIndex::kArShooter}) {
    mEngine.scenes().Register(ToInt(game), "Game", [](Scene& scene) { scene.CreateObject("Game"); });
  }
  struct Case {
    const char* button;
    const char* gameMode;
    bool throughTheCharacters;
    SceneIndex opens;
  };
  const Case cases[] = {{"Panelpaly/PlayButton", "normal", true, SceneIndex::kRunner},
                        {"Panelpaly/ARGameButton", "ar", true, SceneIndex::kArMarkerGame},
                        // The shooter leaves the mode as it was.
                        {"Panelpaly/ARShooterButton", "ar", false, SceneIndex::kArShooter}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    OpenMenu();
    Press(c.button);
    if (c.throughTheCharacters) {
      EXPECT_TRUE(Shown("PanelCharacterSelect"));
      Press("PanelCharacterSelect/PlayButton");
    }
    EXPECT_EQ(UIManager::GameMode, c.gameMode);
    mDriver->Step();
    EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(c.opens));
  }
}

}  // namespace
}  // namespace brisko
