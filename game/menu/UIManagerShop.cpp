// UIManager's shop: the character panel and its models, buying characters
// and ability levels, diamonds into coins, and sharing a purchase or the
// leaderboard. The prices and limits are the shop library's.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/sharing/ScreenshotShare.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/texts/TextTable.h"
#include "game/menu/ShopDialogs.h"
#include "game/menu/UIManager.h"
#include "game/menu/shop/Abilities.h"
#include "game/menu/shop/CharacterPurchases.h"

namespace brisko {

namespace {

// Where the character panel shows the chosen model (a little lower right
// after a choice), and where a model goes to be out of view.
constexpr Vector3 kModelPlace{0, -0.1f, -514.67f};
constexpr Vector3 kChosenModelPlace{0, -0.28f, -514.67f};
constexpr Vector3 kOutOfView{1000, 1000, 1000};

std::string ShareCaption() { return std::string(LookUpText(TextKey::kShareCaption, LanguageId::kEnglish)->text); }

}  // namespace

// --- the character panel ---------------------------------------------------

void UIManager::PlayGame() {
  const int character = ScoreManager::CharacterID;
  if (character > kLastPlayableCharacter) return;
  if (!CharacterPlayable(GamePrefs(), character)) {
    if (const std::optional<int> purchase = PurchaseIdFor(character)) mWiring.BuyingDialog->OpenBuyDialog(*purchase);
    return;
  }
  MoveModelOutOfView();
  LastPanel();
}

void UIManager::MoveModelOutOfView() {
  if (mShown.model != nullptr) mShown.model->transform().SetPosition(kOutOfView);
}

void UIManager::PlaceModel(Vector3 at) {
  mShown.model = ModelOf(ScoreManager::CharacterID);
  if (mShown.model == nullptr) return;
  mShown.model->SetActive(true);
  mShown.model->transform().SetLocalPosition(at);
}

void UIManager::ShowModel() { PlaceModel(kModelPlace); }

void UIManager::SelectCharacterPanelButton(int AR) {
  GameMode = AR == 1 ? "ar" : "normal";
  SelectCharacterPanelButtonAR();
}

void UIManager::SelectCharacterPanelButtonAR() {
  ShowModel();
  mWiring.PanelLanguage->SetActive(false);
  mWiring.PanelCharacterSelect->SetActive(true);
}

void UIManager::SelectCharacter(int i) {
  MoveModelOutOfView();
  ScoreManager::CharacterID = i;
  PlaceModel(kChosenModelPlace);
  SetPref(GamePrefs(), prefs::kCharacter, i);
}

void UIManager::CharacterPanelBack() { MoveModelOutOfView(); }

void UIManager::CharacterPanelRest() { ShowModel(); }

void UIManager::ShareAndPlay() {
  MoveModelOutOfView();
  PlayMain();
}

// --- paying --------------------------------------------------------------

void UIManager::ShowTooFewCoins(Label& message) {
  // An unknown language leaves the message as it was.
  ShowText(message, Fonts(), MsgList, ScoreManager::LanID);
}

void UIManager::SpendCoinsForCharacters_Click(int id, int coinCount) {
  switch (BuyCharacter(GamePrefs(), id, coinCount)) {
    case ShopOutcome::kTooFewCoins:
      ShowTooFewCoins(*mWiring.MsgChaTXT);
      MoveModelOutOfView();
      mWiring.MsgChaDialog->SetActive(true);
      break;
    case ShopOutcome::kBought:
      // The runner's key is stored at once, so what it cost is too: saved
      // only with the settings, a restart would keep the runner and the coins.
      SaveValuesSettings();
      ShowShopBalances();
      mWiring.ShareCharacterDialog->SetActive(true);
      break;
    case ShopOutcome::kRefused: break;
  }
}

void UIManager::SpendCoinsForAbilities_Click(int id) {
  switch (id) {
    case 0: MultiplyBtn(); break;
    case 1: ShieldBtn(); break;
    case 2: MagnetBtn(); break;
    case 3: BoostBtn(); break;
    default: break;
  }
}

void UIManager::MultiplyBtn() { Upgrade(0, *mWiring.MultiplyBar); }
void UIManager::ShieldBtn() { Upgrade(1, *mWiring.ShieldBar); }
void UIManager::MagnetBtn() { Upgrade(2, *mWiring.MagnetBar); }
void UIManager::BoostBtn() { Upgrade(3, *mWiring.BoostBar); }

void UIManager::Upgrade(int abilityId, Image& bar) {
  const Ability ability = *AbilityOf(abilityId);
  switch (UpgradeAbility(ability)) {
    case ShopOutcome::kTooFewCoins:
      ShowTooFewCoins(*mWiring.MsgTXT);
      mWiring.MsgDialog->SetActive(true);
      break;
    case ShopOutcome::kBought:
      // Saved as it is bought: a restart would otherwise give the coins back.
      SaveValuesSettings();
      bar.fillAmount = LevelBarFill(LevelOf(ability));
      ShowShopBalances();
      break;
    case ShopOutcome::kRefused: break;
  }
}

void UIManager::ConvertDiamonds() {
  if (!ConvertDiamond()) return;
  SaveValuesSettings();
  ShowShopBalances();
}

void UIManager::ShowShopBalances() {
  const Wiring& w = mWiring;
  w.CoinCountLBL->text = std::to_string(ScoreManager::RemainingCoinCount());
  w.DiamondCountLBL->text = std::to_string(ScoreManager::RemainingDiamonds());
  // The panel's own figures and buttons follow (a level at its limit turns its button off).
  if (w.PanelAbilities->gameObject().activeInHierarchy()) w.PanelAbilities->Refresh();
}

void UIManager::BurnVexaPointsForCharacters_Click(int id) {
  LogInfo("shop: draw points pay for nothing yet (purchase " + std::to_string(id) + ")");
}

void UIManager::BurnVexaPointsForAbilities_Click(int id) {
  LogInfo("shop: draw points pay for nothing yet (ability " + std::to_string(id) + ")");
}

void UIManager::GetScratchPin(const std::string& pin) { mShop.scratchPin = pin; }

// The PIN is never logged.
void UIManager::PayCharacterFormScratchCard() {
  LogInfo("shop: a scratch card pays for no runner yet (purchase " + std::to_string(ScoreManager::TempInt) + ")");
}

void UIManager::PayAbilitiesFormScratchCard() {
  LogInfo("shop: a scratch card pays for no ability yet (ability " + std::to_string(ScoreManager::TempInt) + ")");
}

// --- sharing ---------------------------------------------------------------

void UIManager::ShareUnlockPicture() {
  const Wiring& w = mWiring;
  mShop.shareFromCharacters = true;
  w.ImageScreenIm->sprite = ScoreManager::CharacterID == 2 ? w.UnlockPicture2 : w.UnlockPicture3;
  w.ImageScreen->SetActive(true);
  MoveModelOutOfView();
  StartTask(SaveAndShare());
}

void UIManager::ShareLeaderboardPicture() {
  mShop.shareFromCharacters = false;
  mWiring.LBImageScreen->SetActive(true);
  StartTask(SaveAndShare());
  mWiring.LBShareBtn->SetActive(false);
}

Task UIManager::SaveAndShare() {
  // The leaderboard's back button is kept out of the picture and back once it is taken.
  const Wiring& w = mWiring;
  w.LBBackButton->SetActive(false);
  co_await CaptureAndShare({}, ShareCaption());
  w.LBBackButton->SetActive(true);
  w.ImageScreen->SetActive(false);
  w.LBImageScreen->SetActive(false);
  w.LBShareBtn->SetActive(true);
  if (mShop.shareFromCharacters) ShowModel();
  mShop.shareFromCharacters = false;
}

}  // namespace brisko
