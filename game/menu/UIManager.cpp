#include "game/menu/UIManager.h"

#include "game/menu/LocalisedText.h"
#include "game/menu/LoginInputRules.h"
#include "game/menu/OTPManager.h"
#include "game/menu/ServicesManager.h"
#include "engine/core/Engine.h"
#include "engine/core/FreshStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/ui_effects/ButtonEffect.h"

namespace brisko {

[[maybe_unused]] static const bool kGameModeResetForFreshStart =
    ResetForFreshStart([] { UIManager::GameMode = "normal"; });

namespace {

// A menu button whose picture is off takes no presses and is not seen. Its
// fade-in goes off with it: showing its panel again (a language change
// does) would otherwise switch the picture back on.
void SwitchOffImage(GameObject* button) {
  if (button == nullptr) return;
  if (auto* fade = button->GetComponent<ButtonEffect>()) fade->SetEnabled(false);
  if (auto* image = button->GetComponent<Image>()) image->SetEnabled(false);
}

void Clear(Label* line) {
  if (line != nullptr) line->text.clear();
}

}  // namespace

// --- creation ------------------------------------------------------------

void UIManager::Awake() {
  mMobileNumber.clear();
  mNickName.clear();
  mTempNickName.clear();
  mPinNumber.reset();
  mIsMobileValied = mIsNameFilled = mIsReNameFilled = false;
  mCurrentDialog = mCurrentPanel = nullptr;
  mOTPManager = gameObject().GetComponent<OTPManager>();

  LoadGameState(GamePrefs());
  ShowBalances();
  const int character = ScoreManager::CharacterID;
  ob = character >= 0 && character < static_cast<int>(obAry.size()) ? obAry[static_cast<size_t>(character)] : nullptr;
  ChooseMenu();
}

bool UIManager::AbsentLogin() const {
  return GetPref(GamePrefs(), prefs::kFirstLoginX) == -1 || GetPref(GamePrefs(), prefs::kFirstLoginXX) == -1;
}

void UIManager::ChooseMenu() {
  if (ScoreManager::isReview) {
    ScoreManager::tuteOn = false;
    ShowIfWired(Panelpaly);
    ShowIfWired(SettingsBtn);
    ShowIfWired(CloseButton);
    for (GameObject* online : {LeaderboardBtn, DailyLeaderboardBtn, ProfileBtn, ARGameButton, VexatolviButton}) {
      SwitchOffImage(online);
    }
    return;
  }
  if (AbsentLogin()) {
    ShowIfWired(PanelLanguage);
    ScoreManager::tuteOn = true;
    return;
  }
  for (GameObject* shown : {CloseButton, Panelpaly, SettingsBtn, LeaderboardBtn, DailyLeaderboardBtn, ProfileBtn}) {
    ShowIfWired(shown);
  }
}

void UIManager::ShowBalances() {
  const int lives = ScoreManager::DrawPointReviveCount() + ScoreManager::DataPackReviveCount() +
                    ScoreManager::ScractchCardReviveCount();
  if (LivesTxt != nullptr) LivesTxt->text = std::to_string(lives);
  if (CoinCountLBL != nullptr) CoinCountLBL->text = std::to_string(ScoreManager::RemainingCoinCount());
  if (DiamondCountLBL != nullptr) DiamondCountLBL->text = std::to_string(ScoreManager::RemainingDiamonds());
}

void UIManager::Start() {
  mServicesmanager = ServicesManager::Instance();
  PreferenceStore& store = GamePrefs();
  if (!store.HasKey(prefs::kTutorialAR.key)) SetPref(store, prefs::kTutorialAR, "true");
  if (!ScoreManager::isReview && mServicesmanager != nullptr) {
    mServicesmanager->CheckVersion(store.HasKey(prefs::kFirstLogin.key));
  }
}

// --- login panels ----------------------------------------------------------

void UIManager::ValidateMobileNumber(const std::string& input) {
  Clear(invaliedMobile);
  mIsMobileValied = ContainsTelquorNumber(input);
  if (mIsMobileValied) mMobileNumber = input;
}

void UIManager::InitialOpenOK() {
  if (!mIsMobileValied) {
    if (invaliedMobile != nullptr) ShowText(*invaliedMobile, Fonts(), TextKey::kInvalidNumber);
    return;
  }
  Clear(invaliedMobile);
  if (PinText != nullptr) ShowText(*PinText, Fonts(), TextKey::kPinPrompt, {mMobileNumber});
  ShowIfWired(PanelEnterPin);
  ShowIfWired(PanelInit, false);
  if (mOTPManager != nullptr) mOTPManager->startTimer();
  if (mServicesmanager != nullptr) mServicesmanager->UserLogin(mMobileNumber);
}

void UIManager::ValidatePin(const std::string& input) { mPinNumber = input; }

void UIManager::OkButtonPin() {
  // A PIN typed and erased again is no PIN either.
  if (!mPinNumber || mPinNumber->empty()) return;
  if (mServicesmanager != nullptr) mServicesmanager->EnterPin(*mPinNumber);
}

void UIManager::ShowInvalidName(Label* line) {
  if (line != nullptr) ShowText(*line, Fonts(), TextKey::kInvalidName);
}

void UIManager::ValidateNickName(const std::string& input) {
  mIsNameFilled = IsLongEnoughNickname(input);
  if (mIsNameFilled) {
    mNickName = input;
    Clear(enterNickName);
  } else {
    ShowInvalidName(enterNickName);
  }
}

void UIManager::EnterNameOK() {
  if (!mIsNameFilled || mNickName == mMobileNumber) {
    ShowInvalidName(enterNickName);
    return;
  }
  Clear(enterNickName);
  if (mServicesmanager != nullptr) mServicesmanager->UserName(mNickName);
}

void UIManager::ValidateReNickName(const std::string& input) {
  mIsReNameFilled = IsLongEnoughNickname(input);
  if (mIsReNameFilled) {
    mTempNickName = input;
    Clear(enterReNickName);
  } else {
    ShowInvalidName(enterReNickName);
  }
}

void UIManager::Rename_Click() {
  if (!mIsReNameFilled) {
    ShowInvalidName(enterReNickName);
    return;
  }
  Clear(enterReNickName);
  if (mServicesmanager != nullptr) mServicesmanager->UserReName(mTempNickName);
}

void UIManager::ContinueFromLanguage() {
  ShowIfWired(PanelLanguage, false);
  if (AbsentLogin()) {
    ShowIfWired(PanelInit);
    return;
  }
  ShowIfWired(Panelpaly);
  ShowIfWired(CloseButton);
}

// --- the play path ---------------------------------------------------------

void UIManager::PlayMain() {
  ShowIfWired(PanelLoading);
  LoadScene(SceneIndex::kRunner);
}

void UIManager::PlayAR_0() {
  ShowIfWired(PanelLoading);
  LoadScene(SceneIndex::kArMarkerGame);
}

void UIManager::PlayAR_1() {
  ShowIfWired(PanelLoading);
  LoadScene(SceneIndex::kArShooter);
}

void UIManager::LastPanel() {
  if (GameMode == "normal") {
    PlayMain();
  } else if (GameMode == "ar") {
    PlayAR_0();
  }
}

// --- languages -------------------------------------------------------------

void UIManager::SelectSinhala(int select) { SelectLanguage(LanguageId::kSinhala, select); }
void UIManager::SelectEnglish(int select) { SelectLanguage(LanguageId::kEnglish, select); }
void UIManager::SelectTamil(int select) { SelectLanguage(LanguageId::kTamil, select); }

void UIManager::SelectLanguage(int languageId, int select) {
  if (select != 1) return;
  ScoreManager::LanID = languageId;
  SetPref(GamePrefs(), prefs::kLanguage, languageId);
  RefreshShown();
}

// Hiding and showing again runs every text component under them in the new
// language. One that was closed since it was shown stays closed. The texts
// on show outside them (the menu's corner and bottom buttons) are written
// again too, or they would keep the old language until the menu reopens.
void UIManager::RefreshShown() {
  for (GameObject* shown : {mCurrentDialog, mCurrentPanel}) {
    if (shown == nullptr || !shown->activeSelf()) continue;
    shown->SetActive(false);
    shown->SetActive(true);
  }
  scene().ForEachComponent([](Component& component) {
    auto* text = dynamic_cast<UniCoder*>(&component);
    if (text != nullptr && text->isActiveAndEnabled()) text->Show();
  });
}

// --- settings --------------------------------------------------------------

void UIManager::switchARTute() {
  const bool on = tuteAR != nullptr && tuteAR->isOn();
  SetPref(GamePrefs(), prefs::kTutorialAR, on ? "true" : "false");
}

void UIManager::SaveValuesSettings() {
  if (settings == nullptr) {
    LogWarn("menu: built without settings; the player's values are not saved");
    return;
  }
  SaveSettingsAndBank(*settings, GamePrefs());
}

void UIManager::AppClose() { Engine::Quit(); }

void UIManager::ClearData() {
  GamePrefs().DeleteAll();
  LoadScene(SceneIndex::kMainMenu);
}

void UIManager::Update() {
  // The phone's back key (escape on a desktop) quits from anywhere in the menu.
  if (Input::GetKeyDown(KeyCode::kEscape)) Engine::Quit();
}

void UIManager::OnApplicationPause(bool paused) {
  if (!paused || settings == nullptr) return;
  StoreSavedValuesHash(*settings, GamePrefs());
}

// --- reported by the menu's components ------------------------------------

void UIManager::CallDialog(GameObject* dialog) {
  ShowIfWired(BlackPanel);
  if (dialog == mCurrentDialog) return;
  if (mCurrentDialog != nullptr) mCurrentDialog->SetActive(false);
  mCurrentDialog = dialog;
}

void UIManager::CallPanel(GameObject* panel) { mCurrentPanel = panel; }

void UIManager::CallBlock() { ShowIfWired(BlackPanel); }

void UIManager::CallBlockker(const std::string& Msg) {
  ShowIfWired(EventSystemOB, false);
  if (BlockkerTXT != nullptr) {
    BlockkerTXT->text = Msg;
    BlockkerTXT->font = EnglishFont;
  }
  ShowIfWired(BlockkerDialog);
}

}  // namespace brisko
