// The shop as a player meets it in the menu, pressed through the interface:
// the carousel and buying a runner who then runs, ability levels at their
// price limits with the message in the player's language, diamonds, and
// sharing an unlock.
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/ShareSheet.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/NullRenderer.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/TextTable.h"
#include "game/menu/UIManager.h"
#include "game/menu/scene/MenuScene.h"
#include "game/runner/LerpMover.h"
#include "game/runner/scene/RunnerScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShareFolder.h"

namespace brisko {
namespace {

class ShopSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    InstallGamePrefs(nullptr);
    ScoreManager::isReview = true;  // the play panel at once, and no service
    UIManager::GameMode = "normal";
    RegisterMenuScene(mEngine.scenes(), {.settings = &mSettings});
    RegisterRunnerScene(mEngine.scenes());
    mDriver = std::make_unique<UiDriver>(mEngine);
  }
  void TearDown() override {
    mDriver.reset();
    mEngine.Shutdown();
  }

  // The menu loads the player's values from the store, as at every start.
  void OpenMenu(int coins, int language = LanguageId::kEnglish) {
    SetPref(GamePrefs(), prefs::kCoinBank, coins);
    SetPref(GamePrefs(), prefs::kLanguage, language);
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(SceneIndex::kMainMenu)));
    Step(2);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) mEngine.Frame(Time::fixedDeltaTime);
  }
  // As a player would, waits for a button still fading in.
  void Press(const std::string& path) {
    const GameObject* object = mDriver->Find("Canvas/" + path);
    const auto* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    for (int frame = 0; button != nullptr && !button->IsInteractable() && frame < 50; ++frame) Step();
    ASSERT_TRUE(mDriver->Press("Canvas/" + path)) << mDriver->lastError();
  }
  [[nodiscard]] bool Shown(const std::string& path) const {
    const GameObject* object = mDriver->Find("Canvas/" + path);
    return object != nullptr && object->activeInHierarchy();
  }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return mDriver->ReadLabel("Canvas/" + path).value_or("<no label at " + path + ">");
  }
  [[nodiscard]] static UIManager& menu() { return *UIManager::Instance(); }
  [[nodiscard]] const Label& LabelAt(const std::string& path) const {
    return *mDriver->Find("Canvas/" + path)->GetComponent<Label>();
  }

  GameSettings mSettings;  // no service: the menu is in review mode
  Engine mEngine;
  std::unique_ptr<UiDriver> mDriver;
};

TEST_F(ShopSceneTest, BuyingRunnerTwoWritesItsKeyAndTheRunnerRunsAsIt) {
  OpenMenu(12000);
  Press("Panelpaly/PlayButton");
  ASSERT_TRUE(Shown("PanelCharacterSelect"));
  const auto& veil = *mDriver->Find("Canvas/Panelpaly")->GetComponent<CanvasGroup>();
  EXPECT_EQ(veil.alpha, 0) << "only the model shows through the carousel";
  EXPECT_FALSE(veil.interactable);
  ASSERT_NE(menu().modelOnShow(), nullptr);
  EXPECT_EQ(menu().modelOnShow()->name(), "Model_0");
  EXPECT_FALSE(Shown("PanelCharacterSelect/PriceTag"));

  Press("PanelCharacterSelect/NextButton");
  Press("PanelCharacterSelect/NextButton");
  EXPECT_EQ(ScoreManager::CharacterID, 2);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCharacter), 2) << "the choice is written at once";
  EXPECT_EQ(menu().modelOnShow()->name(), "Model_2");
  Step();
  EXPECT_TRUE(Shown("PanelCharacterSelect/PriceTag"));
  EXPECT_EQ(Text("PanelCharacterSelect/PriceTag/Price"), "10000");

  // Not bought yet: "Play" offers it for sale.
  Press("PanelCharacterSelect/PlayButton");
  ASSERT_TRUE(Shown("BuyingDialog"));
  EXPECT_EQ(Text("BuyingDialog/LBL"), "10000");
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kMainMenu));
  Press("BuyingDialog/PayCoinsButton");
  EXPECT_FALSE(Shown("BuyingDialog"));
  EXPECT_TRUE(Shown("ShareCharacterDialog"));
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 2000);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCharacterBought[0]), 1);
  // Stored with the key, or a restart would keep both the runner and the coins.
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 2000);
  EXPECT_EQ(Text("Panelpaly/CoinCountLBL"), "2000");
  for (size_t other = 1; other < prefs::kCharacterBought.size(); ++other) {
    EXPECT_FALSE(GamePrefs().HasKey(prefs::kCharacterBought[other].key)) << prefs::kCharacterBought[other].key;
  }

  // Bought: the next "Play" runs as it, with no purchase dialog.
  Press("ShareCharacterDialog/BackButton");
  Press("PanelCharacterSelect/PlayButton");
  EXPECT_FALSE(Shown("BuyingDialog"));
  Step();
  ASSERT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kRunner));
  ASSERT_NE(LerpMover::Instance(), nullptr);
  ASSERT_NE(LerpMover::Instance()->RunAni, nullptr);
  EXPECT_EQ(LerpMover::Instance()->RunAni->gameObject().name(), "Character_2");
  EXPECT_TRUE(LerpMover::Instance()->RunAni->gameObject().activeInHierarchy());
}

TEST_F(ShopSceneTest, TooFewCoinsForARunnerShowTheMessageAndTakeNothing) {
  OpenMenu(9999, LanguageId::kTamil);
  Press("Panelpaly/PlayButton");
  for (int i = 0; i < 3; ++i) Press("PanelCharacterSelect/NextButton");
  EXPECT_EQ(ScoreManager::CharacterID, 3);
  Press("PanelCharacterSelect/PlayButton");
  Press("BuyingDialog/PayCoinsButton");
  ASSERT_TRUE(Shown("MsgChaDialog"));
  const Label& message = LabelAt("MsgChaDialog/Message");
  EXPECT_EQ(message.text, TextRowOf(TextKey::kNotEnoughCoins).tamil);
  EXPECT_EQ(message.font, FontSet::Game().TamilFont);
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 9999);
  EXPECT_FALSE(GamePrefs().HasKey(prefs::kCharacterBought[1].key));
  // The model left the view for the message and is back with the panel.
  EXPECT_EQ(menu().modelOnShow()->transform().position(), Vector3(1000, 1000, 1000));
  Press("MsgChaDialog/BackButton");
  EXPECT_NE(menu().modelOnShow()->transform().position(), Vector3(1000, 1000, 1000));
}

struct AbilityCase {
  const char* row;  // the panel's row: Multiply, Shield, Magnet, Boost
  int level;
  int coins;
  int language;
  bool opens;  // the purchase dialog opens (level 4 or less)
  const char* price;
  int coinsAfter;
  int levelAfter;
  bool message;  // too few coins: the message in the player's language
};

void PrintTo(const AbilityCase& c, std::ostream* os) {
  *os << c.row << " at level " << c.level << " with " << c.coins << " coins";
}

class AbilityPrices : public ShopSceneTest, public ::testing::WithParamInterface<AbilityCase> {
 protected:
  static int Level(const std::string& row) {
    if (row == "Multiply") return ScoreManager::MultiplyVal();
    if (row == "Shield") return ScoreManager::ShieldVal();
    if (row == "Magnet") return ScoreManager::MagnetVal();
    return ScoreManager::BoostVal();
  }
};

TEST_P(AbilityPrices, ThroughThePanelAtTheLimits) {
  const AbilityCase& c = GetParam();
  for (const IntPref level : {prefs::kMultiplyLevel, prefs::kShieldLevel, prefs::kMagnetLevel, prefs::kBoostLevel}) {
    SetPref(GamePrefs(), level, c.level);
  }
  OpenMenu(c.coins, c.language);
  Press("Panelpaly/AbilitiesButton");
  ASSERT_TRUE(Shown("PanelAbilities"));
  EXPECT_EQ(Text("PanelAbilities/CoinCount"), std::to_string(c.coins));
  const std::string row = std::string("PanelAbilities/") + c.row;
  const Button& upgrade = *mDriver->Find("Canvas/" + row + "Button")->GetComponent<Button>();
  EXPECT_EQ(upgrade.interactable, c.level != 5) << "a level 5 ability cannot be bought";
  ASSERT_TRUE(mDriver->Press("Canvas/" + row + "Button")) << mDriver->lastError();
  ASSERT_EQ(Shown("BuyAbilityDialog"), c.opens);
  if (c.opens) {
    EXPECT_EQ(Text("BuyAbilityDialog/LBL"), c.price);
    Press("BuyAbilityDialog/PayCoinsButton");
  }
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), c.coinsAfter);
  EXPECT_EQ(Level(c.row), c.levelAfter);
  ASSERT_EQ(Shown("MsgDialog"), c.message);
  if (c.message) {
    const Label& message = LabelAt("MsgDialog/Message");
    const std::optional<LocalText> expected = LookUpText(TextKey::kNotEnoughCoins, c.language);
    EXPECT_EQ(message.text, expected->text);
    EXPECT_EQ(message.font, FontSet::Game().For(c.language));
    return;
  }
  // Back on the panel: its bar, its button and the balance follow the purchase.
  ASSERT_TRUE(Shown("PanelAbilities"));
  EXPECT_FLOAT_EQ(mDriver->Find("Canvas/" + row + "Bar")->GetComponent<Image>()->fillAmount,
                  0.2f * static_cast<float>(c.levelAfter));
  EXPECT_EQ(upgrade.interactable, c.levelAfter != 5);
  EXPECT_EQ(Text("PanelAbilities/CoinCount"), std::to_string(c.coinsAfter));
}

INSTANTIATE_TEST_SUITE_P(Limits, AbilityPrices,
                         ::testing::Values(
                             // Level 4 buys the last level with exactly enough coins; its bar is full and its button off.
                             AbilityCase{"Multiply", 4, 20000, LanguageId::kEnglish, true, "20000", 0, 5, false},
                             AbilityCase{"Shield", 4, 4000, LanguageId::kEnglish, true, "4000", 0, 5, false},
                             // Level 5 refuses: the dialog does not open.
                             AbilityCase{"Magnet", 5, 100000, LanguageId::kEnglish, false, "", 100000, 5, false},
                             // One coin short: the message in the chosen language, nothing taken.
                             AbilityCase{"Multiply", 3, 14999, LanguageId::kSinhala, true, "15000", 14999, 3, true},
                             AbilityCase{"Boost", 2, 1999, LanguageId::kTamil, true, "2000", 1999, 2, true},
                             AbilityCase{"Shield", 1, 999, LanguageId::kEnglish, true, "1000", 999, 1, true}),
                         [](const ::testing::TestParamInfo<AbilityCase>& info) {
                           return std::string(info.param.row) + "Level" + std::to_string(info.param.level) + "Coins" +
                                  std::to_string(info.param.coins);
                         });

TEST_F(ShopSceneTest, DiamondsTurnIntoTenCoinsUntilTheLastIsGone) {
  SetPref(GamePrefs(), prefs::kDiamondBank, 2);
  OpenMenu(5);
  Press("Panelpaly/AbilitiesButton");
  EXPECT_EQ(Text("PanelAbilities/DiamondCount"), "2");
  for (int i = 0; i < 3; ++i) Press("PanelAbilities/ConvertDiamondsButton");
  EXPECT_EQ(ScoreManager::RemainingDiamonds(), 0);
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 25);
  EXPECT_EQ(Text("PanelAbilities/DiamondCount"), "0");
  EXPECT_EQ(Text("PanelAbilities/CoinCount"), "25");
  EXPECT_EQ(Text("Panelpaly/CoinCountLBL"), "25") << "the menu's own balance follows";
}

// A purchase dialog closes itself once paid: the menu behind it is lit and
// pressable again, and what was bought is stored at once, as a relaunch
// reads it.
TEST_F(ShopSceneTest, AnUpgradePaidForIsStoredAndLeavesTheMenuPressable) {
  SetPref(GamePrefs(), prefs::kDiamondBank, 1);
  OpenMenu(1000);
  Press("Panelpaly/AbilitiesButton");
  Press("PanelAbilities/BoostButton");
  EXPECT_TRUE(Shown("BlackPanel"));
  Press("BuyAbilityDialog/PayCoinsButton");
  EXPECT_FALSE(Shown("BuyAbilityDialog"));
  EXPECT_FALSE(Shown("BlackPanel")) << "the backdrop outlived the dialog it was for";
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 0);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kBoostLevel), 2);
  Press("PanelAbilities/ConvertDiamondsButton");
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDiamondBank), 0);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kCoinBank), 10);
  Press("PanelAbilities/BackButton");
  Press("Panelpaly/PlayButton");
  EXPECT_TRUE(Shown("PanelCharacterSelect"));
}

// The carousel is clear over the menu: while it is open, the menu's own
// buttons are neither drawn nor pressable, and they come back with it closed.
TEST_F(ShopSceneTest, TheMenuUnderTheCarouselIsVeiledUntilItCloses) {
  OpenMenu(12000);
  const auto veiled = [this](const char* path) {
    const GameObject& object = *mDriver->Find(std::string("Canvas/") + path);
    return CanvasGroup::EffectiveAlpha(object) == 0 && !CanvasGroup::EffectiveInteractable(object);
  };
  const char* behind[] = {"CloseButton",    "SettingsBtn",
                          "LeaderboardBtn", "DailyLeaderboardBtn",
                          "ProfileBtn",     "DailyChallengePanel/CloseButton",
                          "Panelpaly"};
  Press("Panelpaly/PlayButton");
  for (const char* path : behind) EXPECT_TRUE(veiled(path)) << path;
  // A runner bought on the way closes its dialogs; the veil stays with the carousel.
  Press("PanelCharacterSelect/NextButton");
  Press("PanelCharacterSelect/NextButton");
  Press("PanelCharacterSelect/PlayButton");
  Press("BuyingDialog/PayCoinsButton");
  Press("ShareCharacterDialog/BackButton");
  EXPECT_FALSE(Shown("BlackPanel"));
  for (const char* path : behind) EXPECT_TRUE(veiled(path)) << path;
  Press("PanelCharacterSelect/BackButton");
  for (const char* path : behind) EXPECT_FALSE(veiled(path)) << path;
  Press("Panelpaly/AbilitiesButton");
}

// Draw points and scratch cards pay for nothing (the service has no call
// for them): neither purchase dialog offers them, only coins.
TEST_F(ShopSceneTest, ThePurchaseDialogsOfferOnlyCoins) {
  OpenMenu(50000);
  Press("Panelpaly/AbilitiesButton");
  Press("PanelAbilities/BoostButton");
  ASSERT_TRUE(Shown("BuyAbilityDialog"));
  Press("BuyAbilityDialog/BackButton");
  Press("PanelAbilities/BackButton");
  Press("Panelpaly/PlayButton");
  Press("PanelCharacterSelect/NextButton");
  Press("PanelCharacterSelect/NextButton");
  Press("PanelCharacterSelect/PlayButton");
  ASSERT_TRUE(Shown("BuyingDialog"));
  for (const char* dialog : {"BuyAbilityDialog", "BuyingDialog"}) {
    SCOPED_TRACE(dialog);
    EXPECT_NE(mDriver->Find("Canvas/" + std::string(dialog) + "/PayCoinsButton"), nullptr);
    for (const char* gone : {"PayDrawPointsButton", "PayScratchCardButton"}) {
      EXPECT_EQ(mDriver->Find("Canvas/" + std::string(dialog) + "/" + gone), nullptr) << gone;
    }
  }
  EXPECT_EQ(mDriver->Find("Canvas/PinPanel"), nullptr) << "no way to pay by card is left to open";
}

class ShopSharingTest : public ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    mEngine.AddModule(mRenderer);
  }

  testing::ShareFolder mShared{"brisko-shop-share"};
  NullRenderer mRenderer;
};

TEST_F(ShopSharingTest, TheUnlockPictureIsSharedAndTheModelComesBack) {
  OpenMenu(10000);
  Press("Panelpaly/PlayButton");
  Press("PanelCharacterSelect/NextButton");
  Press("PanelCharacterSelect/NextButton");
  Press("PanelCharacterSelect/PlayButton");
  Press("BuyingDialog/PayCoinsButton");
  ASSERT_TRUE(Shown("ShareCharacterDialog"));
  const auto shares = ShareSheet::shareCount();
  Press("ShareCharacterDialog/ShareButton");
  // The frame that pressed asked for the picture of the unlock screen.
  EXPECT_TRUE(Shown("ImageScreen"));
  EXPECT_EQ(mDriver->Find("Canvas/ImageScreen/ImageScreenIm")->GetComponent<Image>()->sprite,
            menu().wiring().UnlockPicture2);
  EXPECT_EQ(menu().modelOnShow()->transform().position(), Vector3(1000, 1000, 1000));
  Step(5);
  EXPECT_EQ(ShareSheet::shareCount(), shares + 1);
  EXPECT_TRUE(std::filesystem::is_regular_file(mShared.dir() / "Shared" / "brisko.png"));
  EXPECT_FALSE(Shown("ImageScreen"));
  EXPECT_NE(menu().modelOnShow()->transform().position(), Vector3(1000, 1000, 1000));
  // "Play" after the purchase plays the runner.
  Press("ShareCharacterDialog/PlayButton");
  Step();
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kRunner));
}

}  // namespace
}  // namespace brisko
