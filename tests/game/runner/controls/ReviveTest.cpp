// The revive offer on the real runner scene, offline (the coin revive then
// has nobody to report to and acts at once): the coin revive's arithmetic,
// stored lives and their texts, the purchase's bookkeeping, the panel's
// texts and who may press what.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/TextTable.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/ReviveLBL.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {
namespace {

// Runs the runner scene without a service and checks how coins and stored lives turn into revives.
// SetUp resets the clock, the random seed, the preferences and part of ScoreManager's static
// state, then registers the scene; Load brings it up and steps frames until the run has begun.
// Tests set ScoreManager's counts after Load, act through the input object or a button, and read
// the result from three places: the static counts, the stored preferences and the labels. A rise
// has to finish before the next revive counts as a new one, which is what FinishRise is for.
class ReviveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    // A fixed seed makes the random parts of the scene come out the same on each run.
    Random::InitState(11);
    InstallGamePrefs(nullptr);
    LoadGameState(GamePrefs());
    ScoreManager::isReview = false;
    ScoreManager::LanID = 1;
    // Known texts for the save hash. The coin test computes its expected hash from these same
    // settings, so both sides agree.
    mSettings.SaveHashPrefix = "test-prefix";
    mSettings.SaveHashSuffix = "test-suffix";
    RegisterRunnerScene(mEngine.scenes(), &mSettings);  // no service base: offline
  }
  // The scene was registered with a pointer to mSettings, and members are destroyed in reverse
  // order, so mSettings goes before mEngine. Shutting down here ends the scene while the settings
  // still exist.
  void TearDown() override { mEngine.Shutdown(); }

  // Loads the scene and lets its countdown start the run (the runner only rises while it runs).
  void Load() {
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
    // The limit of 400 frames turns a countdown that never ends into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 400 && input().firstStart(); ++i) Step();
    ASSERT_FALSE(input().firstStart()) << "the run never started";
  }
  void Step(int frames = 1) {
    // Each frame lasts one fixed step, so frame counts in the tests can be read against motions
    // counted in steps, such as the ten of the rise.
    for (int i = 0; i < frames; ++i) mEngine.Frame(Time::fixedDeltaTime);
  }
  // Looked up in the active scene on each call, because several tests load the scene more than
  // once and a reference kept across a Load would point into the old one.
  InputManager& input() { return *mEngine.scenes().active()->Find("InputManager")->GetComponent<InputManager>(); }
  LerpMover& lerp() { return *LerpMover::Instance(); }
  // RiseUp counts the steps of the rise; once it reaches 10 the runner is no longer rising.
  bool rising() { return lerp().RiseUp() < 10; }
  // The revive animation has run, so the next revive is a fresh one.
  void FinishRise() { Step(60); }
  bool errorShown() { return input().ServiceErrorDialog->activeSelf(); }
  std::string errorText() { return input().ServiceErrorMsgTXT->text; }
  void CloseError() { input().ServiceErrorDialog->SetActive(false); }

  Engine mEngine;
  GameSettings mSettings;
};

TEST_F(ReviveTest, ACoinReviveTakesTheRunsCoinsFirstThenTheBank) {
  struct Case {
    const char* name;
    int reviveCount, runCoins, bank;
    bool revived;
    int runCoinsAfter, bankAfter;
    bool throughBank;  // the bank is stored with its hash
  };
  // With a revive count of 1 the price is 1000, with 2 it is 2000. In the third case 700 + 1800 =
  // 2500, less 2000, leaves 500, all of it in the bank. The bank is touched unless the run's coins
  // exceed the price: 1500 leaves 500 in the run, while exactly 1000 goes through the bank and
  // leaves it at 500. Run coins and bank must together exceed the price, so 400 + 600 against 1000
  // is refused.
  const Case cases[] = {
      {"the run's coins alone", 1, 1500, 0, true, 500, 0, false},
      {"price equal to the run's coins uses the bank", 1, 1000, 500, true, 0, 500, true},
      {"run's coins and bank together", 2, 700, 1800, true, 0, 500, true},
      {"price equal to coins and bank together is refused", 1, 400, 600, false, 400, 600, false},
      {"too few", 3, 100, 100, false, 100, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty store. The second case saves the bank, and its key would still be
    // there for the fourth, which expects none.
    InstallGamePrefs(nullptr);
    Load();
    // These counts are static and outlive a scene, so each case sets all three, after Load so that
    // loading cannot change them.
    ScoreManager::SetCoinReviveCount(c.reviveCount);
    ScoreManager::SetCoinCount(c.runCoins);
    ScoreManager::SetRemainingCoinCount(c.bank);
    input().FilterCoins();
    EXPECT_EQ(rising(), c.revived);
    EXPECT_EQ(ScoreManager::CoinCount(), c.runCoinsAfter);
    EXPECT_EQ(ScoreManager::RemainingCoinCount(), c.bankAfter);
    if (c.revived) {
      EXPECT_EQ(input().wiring().CoinLBL->text, std::to_string(c.runCoinsAfter));
    }
    // Only a revive that happened moves the count, and with it the next price; a refusal leaves
    // both as they were.
    EXPECT_EQ(ScoreManager::CoinReviveCount(), c.reviveCount + (c.revived ? 1 : 0));
    EXPECT_EQ(errorShown(), !c.revived);
    if (!c.revived) {
      // The text holds the single byte 0x92 in place of an apostrophe and is compared byte for
      // byte. The escape ends at the "t", which is not a hexadecimal digit.
      EXPECT_EQ(errorText(), "sorry, you don\x92t have enough coins");
    }
    // A revive paid from the run's coins alone writes no bank, and neither does a refused one.
    EXPECT_EQ(GamePrefs().HasKey(prefs::kCoinBank.key), c.throughBank);
    if (c.throughBank) {
      EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), c.bankAfter);
      // The hash is stored beside the bank and must be made from the new amount; 500 left means
      // the hash of 500.
      EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinCountHash), CoinCountHash(mSettings, c.bankAfter));
    }
  }
}

TEST_F(ReviveTest, TheThirdCoinReviveOfARunIsRefusedBeforeAnyCoinGoes) {
  Load();
  ScoreManager::SetCoinReviveCount(1);
  // More than three revives would cost (1000 + 2000 + 3000 = 6000), so a refusal of the third can
  // only come from the limit and not from a lack of coins.
  ScoreManager::SetCoinCount(10'000);
  for (int price : {1000, 2000}) {
    const int before = ScoreManager::CoinCount();
    input().Click_SpendAndReplay();
    EXPECT_EQ(before - ScoreManager::CoinCount(), price);
    EXPECT_TRUE(rising());
    // Without this wait the second press would fall within the first rise and would not be a
    // separate revive.
    FinishRise();
  }
  EXPECT_EQ(input().Revivals, "2");
  input().Click_SpendAndReplay();
  EXPECT_EQ(ScoreManager::CoinCount(), 10'000 - 1000 - 2000) << "the limit is checked before the coins go";
  // Started at 1 and raised by the two paid revives; the refused one leaves it at 3.
  EXPECT_EQ(ScoreManager::CoinReviveCount(), 3);
  EXPECT_FALSE(rising());
  EXPECT_EQ(errorText(), "Maximum Revivals Reached. Please play a new game");
  EXPECT_FALSE(input().LoadingAnimation->activeSelf()) << "the spinner would leave the panels dead";
}

TEST_F(ReviveTest, LivesBoughtAreStoredLessTheOneUsedAndOfferedAtTheNextGameOver) {
  Load();
  // Stands in for a purchase's reply, so the bookkeeping can be tested without a service. Of 3
  // lives one is set aside for the revive at hand: 2 are stored and 3 are recorded as granted.
  input().PaidLivesReceived(RevieType::DataCardRrevive, 3);
  EXPECT_EQ(input().wiring().reviveCoutShowTxt->text, "you recived 3 lives from activating a data card");
  EXPECT_TRUE(input().wiring().reviveCoutShowTxt->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(input().wiring().reviveLBL->activeSelf());
  EXPECT_EQ(input().wiring().reviveLBL->GetComponent<ReviveLBL>()->text->text, "Revive Dis :1");
  EXPECT_EQ(ScoreManager::DataPackReviveCount(), 2);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDataPackRevives), 2);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDataPackRevivesGranted), 3);

  // Uses the life set aside by the purchase, so the stored count stays at 2.
  input().CallRevive();
  EXPECT_TRUE(rising());
  EXPECT_EQ(input().Revivals, "0") << "a bought life is not counted against the limit";
  FinishRise();
  lerp().GameOverUI();
  EXPECT_TRUE(lerp().wiring().GameOverPanelRevive->activeSelf());
  // The first figure is the lives left and the second the granted total, which is why both are
  // stored.
  EXPECT_EQ(input().wiring().RevivePointsTxt->text, "2 out of 3 lives remaining");
  input().ReviveWithPoints();
  EXPECT_TRUE(rising());
  // ReviveWithPoints takes from the stored lives, 2 - 1 = 1, and unlike the bought life it counts
  // towards the limit.
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDataPackRevives), 1);
  EXPECT_EQ(input().Revivals, "1");
  input().ReviveWithPoints();
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDataPackRevives), 1) << "a second press during the rise takes nothing";
  FinishRise();

  // A second purchase adds to the life still stored.
  input().PaidLivesReceived(RevieType::DataCardRrevive, 2);
  EXPECT_EQ(input().wiring().reviveCoutShowTxt->text, "you recived 2 lives from activating a data card");
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDataPackRevives), 2);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDataPackRevivesGranted), 3);
}

TEST_F(ReviveTest, UseALifePressedTwiceSpendsOneLife) {
  // The rise takes ten steps, with the panel up until it ends.
  for (int framesApart : {0, 5, 10}) {
    SCOPED_TRACE(framesApart);
    InstallGamePrefs(nullptr);
    Load();
    ScoreManager::SetScractchCardReviveCount(3);
    lerp().GameOverUI();
    const char* button = "Canvas/PanelGameOverRevive/ReviveWithPoints";
    UiDriver driver(mEngine);
    // At 0 both clicks arrive with no frame in between, so nothing that needs a step to take
    // effect can stop the second.
    if (framesApart == 0) {
      const Button& use = *driver.Find(button)->GetComponent<Button>();
      use.onClick.Invoke();
      use.onClick.Invoke();
    } else {
      ASSERT_TRUE(driver.Press(button)) << driver.lastError();
      // Two frames are taken off the gap, so 5 leaves 3 further steps and 10 leaves 8. That puts
      // the second press in the middle of the rise and around its end.
      driver.Step(framesApart - 2);
      (void)driver.Press(button);  // the panel may have gone with the rise
    }
    // Waits well past the ten steps, so a life taken late would show in the counts below.
    FinishRise();
    EXPECT_EQ(ScoreManager::ScractchCardReviveCount(), 2);
    EXPECT_EQ(input().Revivals, "1");
  }
}

TEST_F(ReviveTest, StoredLivesAreOfferedDrawPointsFirstThenDataPacksThenScratchCards) {
  struct Case {
    int drawPoints, dataPacks, scratchCards;
    InputManager::RevType offered;
  };
  // Each row removes the kind offered in the row before, so every kind is offered once. The 2 data
  // packs against 1 scratch card show that the order decides and not the larger number in the
  // first two rows.
  const Case cases[] = {
      {1, 1, 1, InputManager::RevType::DrawPoints},
      {0, 2, 1, InputManager::RevType::DataPack},
      {0, 0, 4, InputManager::RevType::ScratchCard},
  };
  for (const Case& c : cases) {
    // A fresh scene per case, so neither the panel nor the offered kind is left over from the case
    // before.
    Load();
    ScoreManager::SetDrawPointReviveCount(c.drawPoints);
    ScoreManager::SetDataPackReviveCount(c.dataPacks);
    ScoreManager::SetScractchCardReviveCount(c.scratchCards);
    lerp().GameOverUI();
    EXPECT_EQ(input().revType, c.offered);
    EXPECT_TRUE(lerp().wiring().GameOverPanelRevive->activeSelf());
  }
}

TEST_F(ReviveTest, AThirdStoredLifeIsRefusedAndKept) {
  Load();
  ScoreManager::SetScractchCardReviveCount(5);
  // Opening the panel chooses which kind of life ReviveWithPoints will take; only scratch card
  // lives are set here.
  lerp().GameOverUI();
  // Sets the counter, which is kept as text, straight to the limit and saves playing two revives
  // first.
  input().Revivals = "2";
  input().ReviveWithPoints();
  EXPECT_FALSE(rising());
  EXPECT_EQ(errorText(), "Maximum Revivals Reached. Please play a new game");
  EXPECT_EQ(ScoreManager::ScractchCardReviveCount(), 5) << "the limit is checked before the life is taken";
  // Setting the count above wrote no preference, so a key here would mean that a life had been
  // taken and saved.
  EXPECT_FALSE(GamePrefs().HasKey(prefs::kScratchCardRevives.key));
  // No life below zero, however often it is pressed.
  input().Revivals = "0";
  ScoreManager::SetScractchCardReviveCount(0);
  CloseError();
  input().ReviveWithPoints();
  EXPECT_EQ(ScoreManager::ScractchCardReviveCount(), 0);
  // With no life left the press does nothing at all, not even show an error.
  EXPECT_FALSE(errorShown());
}

TEST_F(ReviveTest, OnlyPrepaidPlayersCanPressThePackAndScratchCardButtons) {
  for (bool prepaid : {false, true}) {
    SCOPED_TRACE(prepaid ? "prepaid" : "postpaid");
    // Set before Load, so the buttons are built and started with the player's kind already known.
    ScoreManager::isPrepaid = prepaid;
    Load();
    EXPECT_EQ(input().wiring().PackageButton->interactable, prepaid);
    EXPECT_EQ(input().wiring().ScratchCardButton->interactable, prepaid);
  }
}

TEST_F(ReviveTest, TheErrorPanelSpeaksThePlayersLanguageAndOffersARetryOnlyForTheStart) {
  const FontSet& fonts = FontSet::Game();
  struct Case {
    InputManager::ErrorCodes code;
    InputManager::ServiceNames service;
    int language;
    std::string text;
    std::shared_ptr<Font> font;
  };
  const Case cases[] = {
      {InputManager::ErrorCodes::Worng, InputManager::ServiceNames::StartService, 1,
       "Something went wrong! Please try later.", fonts.EnglishFont},
      {InputManager::ErrorCodes::maxrevives, InputManager::ServiceNames::undefined, 2,
       std::string(LookUpText(TextKey::kRunErrorMaxRevives, LanguageId::kTamil)->text), fonts.TamilFont},
      {InputManager::ErrorCodes::badPin, InputManager::ServiceNames::undefined, 1, "PIN verification failed!",
       fonts.EnglishFont},
  };
  Load();
  for (const Case& c : cases) {
    ScoreManager::LanID = c.language;
    input().CallServiceErrorDialog(c.code, c.service);
    EXPECT_TRUE(errorShown());
    EXPECT_EQ(errorText(), c.text);
    // Compares the shared pointers, so it must be the very font object of the game's set.
    EXPECT_EQ(input().ServiceErrorMsgTXT->font, c.font);
    EXPECT_EQ(input().ServiceRetryButton->activeSelf(), c.service == InputManager::ServiceNames::StartService);
    EXPECT_EQ(input().serviceOnShow(), c.service);
  }
  // No texts exist for language 7. The label still holds the English PIN message of the last case,
  // so that case must stay last for the check below to hold.
  ScoreManager::LanID = 7;
  input().CallServiceErrorDialog(InputManager::ErrorCodes::noCoins, InputManager::ServiceNames::undefined);
  EXPECT_EQ(errorText(), "PIN verification failed!") << "an unknown language leaves the label as it was";
  ScoreManager::LanID = 1;
}

TEST_F(ReviveTest, TheGameOverPanelShowsTheNextCoinRevivesPrice) {
  Load();
  // The count is the number of the next coin revive and starts at 1 in a run, so 2 means 2 x 1000.
  ScoreManager::SetCoinReviveCount(2);
  lerp().GameOverUI();
  const GameObject* price = mEngine.scenes().active()->Find("Canvas/PanelGameOver/CoinPrice");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->GetComponent<Label>()->text, "2000");
}

TEST_F(ReviveTest, TheInGameSettingsShowWhichSoundsAreOn) {
  Load();
  // The flags say "off" while the toggles say "on", so true here must show as a toggle that is not
  // on. The two differ so that a mix-up of the switches would be noticed.
  ScoreManager::SFX_OFF = true;
  ScoreManager::MUSIC_OFF = false;
  GameObject* pause = mEngine.scenes().active()->Find("Canvas/PanelPause");
  // No frame is stepped after this, so the toggles must be right as soon as the panel opens.
  pause->SetActive(true);
  EXPECT_FALSE(pause->transform().Find("SoundToggle")->gameObject().GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(pause->transform().Find("MusicToggle")->gameObject().GetComponent<Toggle>()->isOn());
  // The flag is static and outlives the fixture, so it is put back for the tests that follow.
  ScoreManager::SFX_OFF = false;
}

}  // namespace
}  // namespace brisko
