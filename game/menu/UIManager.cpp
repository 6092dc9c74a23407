/*
 * Runs the main menu from its opening to the loading of a game. Awake loads the saved state,
 * checks the wiring and picks the first panel, and Start then makes the opening service calls.
 * From there on events drive it: the login fields store their text and its validity in mLogin, and
 * the confirm buttons read these before they call ServicesManager. Dialogs and panels report
 * themselves when shown, and mShown keeps them for a redraw in another language. ScoreManager and
 * the preference store hold what must outlast the scene.
 */
#include "game/menu/UIManager.h"

#include <utility>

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
#include "engine/ui/UiSystem.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/ui_effects/ButtonEffect.h"
#include "game/menu/LocalisedText.h"
#include "game/menu/LoginInputRules.h"
#include "game/menu/OTPManager.h"
#include "game/menu/ServicesManager.h"

namespace brisko {

// GameMode is static and outlives a scene load, so a function that puts it back to "normal" is
// registered here. The constant exists just to run that registration during static initialisation.
[[maybe_unused]] static const bool kGameModeResetForFreshStart =
    ResetForFreshStart([] { UIManager::GameMode = "normal"; });

namespace {

// A menu button whose picture is off takes no presses and is not seen. Its
// fade-in goes off with it: showing its panel again (a language change
// does) would otherwise switch the picture back on.
void SwitchOffImage(GameObject& button) {
  // Either component may be absent from a button; the one that is there is still switched off.
  if (auto* fade = button.GetComponent<ButtonEffect>()) fade->SetEnabled(false);
  if (auto* image = button.GetComponent<Image>()) image->SetEnabled(false);
}

}  // namespace

// --- creation ------------------------------------------------------------

void UIManager::Awake() {
  mLogin.Reset();
  mShown.Reset();
  mShop.Reset();
  // Has to come before the balances, the model and the choice of menu, which all read
  // ScoreManager.
  LoadGameState(GamePrefs());
  // A scene that left out a part the menu needs gets a menu that stays
  // off; the log names each part.
  if (!WiringComplete()) {
    // Returns before ShowBalances and ChooseMenu, which use the wired pointers without checking
    // them.
    SetEnabled(false);
    return;
  }
  ShowBalances();
  mShown.model = ModelOf(ScoreManager::CharacterID);
  ChooseMenu();
}

// The optional parts, obAry and settings, are not in this list, so code that uses them has to
// check for itself. A new required part needs a row here, because the other methods rely on this
// check and use the pointers directly.
bool UIManager::WiringComplete() const {
  const Wiring& w = mWiring;
  // Every missing one is named, not just the first.
  return RequiredAll({
      {w.PanelLanguage, "PanelLanguage"},
      {w.PanelInit, "PanelInit"},
      {w.PanelEnterPin, "PanelEnterPin"},
      {w.PinText, "PinText"},
      {w.PanelEnterName, "PanelEnterName"},
      {w.PanelCharacterSelect, "PanelCharacterSelect"},
      {w.Panelpaly, "Panelpaly"},
      {w.PanelLoading, "PanelLoading"},
      {w.BlackPanel, "BlackPanel"},
      {w.BlockkerDialog, "BlockkerDialog"},
      {w.BlockkerTXT, "BlockkerTXT"},
      {w.EventSystemOB, "EventSystemOB"},
      {w.MsgDialog, "MsgDialog"},
      {w.MsgTXT, "MsgTXT"},
      {w.BuyingDialog, "BuyingDialog"},
      {w.ShareCharacterDialog, "ShareCharacterDialog"},
      {w.MsgChaDialog, "MsgChaDialog"},
      {w.MsgChaTXT, "MsgChaTXT"},
      {w.MultiplyBar, "MultiplyBar"},
      {w.ShieldBar, "ShieldBar"},
      {w.MagnetBar, "MagnetBar"},
      {w.BoostBar, "BoostBar"},
      {w.PanelAbilities, "PanelAbilities"},
      {w.ImageScreen, "ImageScreen"},
      {w.ImageScreenIm, "ImageScreenIm"},
      {w.UnlockPicture2.get(), "UnlockPicture2"},
      {w.UnlockPicture3.get(), "UnlockPicture3"},
      {w.LBImageScreen, "LBImageScreen"},
      {w.LBShareBtn, "LBShareBtn"},
      {w.LBBackButton, "LBBackButton"},
      {w.CloseButton, "CloseButton"},
      {w.SettingsBtn, "SettingsBtn"},
      {w.LeaderboardBtn, "LeaderboardBtn"},
      {w.DailyLeaderboardBtn, "DailyLeaderboardBtn"},
      {w.ProfileBtn, "ProfileBtn"},
      {w.ARGameButton, "ARGameButton"},
      {w.VexatolviButton, "VexatolviButton"},
      {w.invaliedMobile, "invaliedMobile"},
      {w.enterNickName, "enterNickName"},
      {w.enterReNickName, "enterReNickName"},
      {w.LivesTxt, "LivesTxt"},
      {w.CoinCountLBL, "CoinCountLBL"},
      {w.DiamondCountLBL, "DiamondCountLBL"},
      {w.tuteAR, "tuteAR"},
      {w.otpManager, "otpManager"},
      {w.servicesManager, "servicesManager"},
      {w.fonts.SinhalaFont.get(), "fonts.SinhalaFont"},
      {w.fonts.EnglishFont.get(), "fonts.EnglishFont"},
      {w.fonts.TamilFont.get(), "fonts.TamilFont"},
  });
}

// Gives null for an id outside the list: with three models, ids 0 to 2 give a model, while -1 and
// 3 give none. With an empty list each id gives null.
GameObject* UIManager::ModelOf(int character) const {
  const std::vector<GameObject*>& models = mWiring.obAry;
  return character >= 0 && character < static_cast<int>(models.size()) ? models[static_cast<size_t>(character)]
                                                                       : nullptr;
}

bool UIManager::AbsentLogin() const {
  // One of the two values at -1 is enough to count as not logged in; both must differ from -1 for
  // the play panel to open.
  return GetPref(GamePrefs(), prefs::kFirstLoginX) == -1 || GetPref(GamePrefs(), prefs::kFirstLoginXX) == -1;
}

void UIManager::ChooseMenu() {
  const Wiring& w = mWiring;
  // Tested before the login, so review mode reaches the play panel without one. Start skips the
  // version check in this mode too.
  if (ScoreManager::isReview) {
    ScoreManager::tuteOn = false;
    for (GameObject* shown : {w.Panelpaly, w.SettingsBtn, w.CloseButton}) shown->SetActive(true);
    for (GameObject* online :
         {w.LeaderboardBtn, w.DailyLeaderboardBtn, w.ProfileBtn, w.ARGameButton, w.VexatolviButton}) {
      SwitchOffImage(*online);
    }
    return;
  }
  if (AbsentLogin()) {
    // A player the service logged out logs in again, from the number panel.
    mLoggedOutNotice = GetPref(GamePrefs(), prefs::kLoggedOutNotice) == 1;
    // Just the number panel opens here. The message itself waits for Start, which reads
    // mLoggedOutNotice.
    if (mLoggedOutNotice) {
      w.PanelInit->SetActive(true);
      return;
    }
    w.PanelLanguage->SetActive(true);
    ScoreManager::tuteOn = true;
    return;
  }
  for (GameObject* shown :
       {w.CloseButton, w.Panelpaly, w.SettingsBtn, w.LeaderboardBtn, w.DailyLeaderboardBtn, w.ProfileBtn}) {
    shown->SetActive(true);
  }
}

void UIManager::ShowBalances() {
  // The three kinds of revive are shown as one figure: 2, 1 and 3 appear as 6.
  const int lives = ScoreManager::DrawPointReviveCount() + ScoreManager::DataPackReviveCount() +
                    ScoreManager::ScractchCardReviveCount();
  mWiring.LivesTxt->text = std::to_string(lives);
  mWiring.CoinCountLBL->text = std::to_string(ScoreManager::RemainingCoinCount());
  mWiring.DiamondCountLBL->text = std::to_string(ScoreManager::RemainingDiamonds());
}

void UIManager::Start() {
  PreferenceStore& store = GamePrefs();
  // Written just when the key is missing, so a player's own "false" survives the next opening of
  // the menu.
  if (!store.HasKey(prefs::kTutorialAR.key)) SetPref(store, prefs::kTutorialAR, "true");
  if (!ScoreManager::isReview) mWiring.servicesManager->CheckVersion(store.HasKey(prefs::kFirstLogin.key));
  if (mLoggedOutNotice) {
    // The stored notice is cleared as it is shown, so the next opening of the menu does not repeat
    // it. The member set in ChooseMenu still holds the answer here.
    SetPref(store, prefs::kLoggedOutNotice, 0);
    mWiring.servicesManager->CallServiceErrorDialog(ServicesManager::ErrorCodes::LoggedOut,
                                                    ServicesManager::ServiceNames::undefined);
  }
}

// --- login panels ----------------------------------------------------------

void UIManager::ValidateMobileNumber(const std::string& input) {
  // Clears the old message at each change of the text. Input that fails leaves the last valid
  // number stored, so mobileValid has to be checked before mobileNumber is used.
  mWiring.invaliedMobile->text.clear();
  mLogin.mobileValid = ContainsTelquorNumber(input);
  if (mLogin.mobileValid) mLogin.mobileNumber = input;
}

void UIManager::InitialOpenOK() {
  const Wiring& w = mWiring;
  // A second press while the login call runs changes nothing.
  if (InputHeld(scene())) return;
  if (!mLogin.mobileValid) {
    ShowText(*w.invaliedMobile, Fonts(), TextKey::kInvalidNumber);
    return;
  }
  w.invaliedMobile->text.clear();
  // The prompt's "+94" and the number's nine digits, however it was typed.
  ShowText(*w.PinText, Fonts(), TextKey::kPinPrompt, {TelquorNumberIn(mLogin.mobileNumber)});
  // The panels change and the countdown starts without waiting for a reply, since UserLogin starts
  // its call and returns.
  w.PanelEnterPin->SetActive(true);
  w.PanelInit->SetActive(false);
  w.otpManager->startTimer();
  w.servicesManager->UserLogin(mLogin.mobileNumber);
}

void UIManager::ValidatePin(const std::string& input) { mLogin.pin = input; }

void UIManager::OkButtonPin() {
  // A PIN typed and erased again is no PIN either.
  if (!mLogin.pin || mLogin.pin->empty()) return;
  mWiring.servicesManager->EnterPin(*mLogin.pin);
}

void UIManager::ShowInvalidName(Label& line) { ShowText(line, Fonts(), TextKey::kInvalidName); }

// A name that is too short sets the flag to false but keeps the last good name, so EnterNameOK
// tests the flag first.
void UIManager::ValidateNickName(const std::string& input) {
  mLogin.nameFilled = IsLongEnoughNickname(input);
  if (mLogin.nameFilled) {
    mLogin.nickName = input;
    mWiring.enterNickName->text.clear();
  } else {
    ShowInvalidName(*mWiring.enterNickName);
  }
}

void UIManager::EnterNameOK() {
  // The mobile number entered earlier is refused as a nickname, however long it is. The comparison
  // is with the number exactly as it was typed.
  if (!mLogin.nameFilled || mLogin.nickName == mLogin.mobileNumber) {
    ShowInvalidName(*mWiring.enterNickName);
    return;
  }
  mWiring.enterNickName->text.clear();
  mWiring.servicesManager->UserName(mLogin.nickName);
}

// The rename has its own flag, text and message line, so typing a new name in the profile does not
// disturb the login's nickname.
void UIManager::ValidateReNickName(const std::string& input) {
  mLogin.reNameFilled = IsLongEnoughNickname(input);
  if (mLogin.reNameFilled) {
    mLogin.reNickName = input;
    mWiring.enterReNickName->text.clear();
  } else {
    ShowInvalidName(*mWiring.enterReNickName);
  }
}

void UIManager::Rename_Click() {
  if (!mLogin.reNameFilled) {
    ShowInvalidName(*mWiring.enterReNickName);
    return;
  }
  mWiring.enterReNickName->text.clear();
  mWiring.servicesManager->UserReName(mLogin.reNickName);
}

void UIManager::ContinueFromLanguage() {
  const Wiring& w = mWiring;
  w.PanelLanguage->SetActive(false);
  // The panel was opened for lack of a login, but the login is tested again here, as the stored
  // values may have changed since.
  if (AbsentLogin()) {
    w.PanelInit->SetActive(true);
    return;
  }
  w.Panelpaly->SetActive(true);
  w.CloseButton->SetActive(true);
}

// --- the play path ---------------------------------------------------------

void UIManager::PlayMain() {
  // The loading panel goes up before the scene load is requested, so it is already on when the
  // change begins.
  mWiring.PanelLoading->SetActive(true);
  LoadScene(SceneIndex::kRunner);
}

void UIManager::PlayAR_0() {
  mWiring.PanelLoading->SetActive(true);
  LoadScene(SceneIndex::kArMarkerGame);
}

void UIManager::PlayAR_1() {
  mWiring.PanelLoading->SetActive(true);
  LoadScene(SceneIndex::kArShooter);
}

void UIManager::LastPanel() {
  // A GameMode other than these two values does nothing: no loading panel and no scene.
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
  // A switch may report going off as well as on. Without this test, turning Sinhala off would
  // select Sinhala again.
  if (select != 1) return;
  // The language must be set before RefreshShown, or the texts would be written again in the old
  // one.
  ScoreManager::LanID = languageId;
  SetPref(GamePrefs(), prefs::kLanguage, languageId);
  RefreshShown();
}

// Hiding and showing again runs every text component under them in the new
// language. One that was closed since it was shown stays closed. The texts
// on show outside them (the menu's corner and bottom buttons) are written
// again too, or they would keep the old language until the menu reopens.
void UIManager::RefreshShown() {
  // The list copies both pointers before the loop starts, which matters because hiding a dialog
  // calls DialogClosed and clears mShown.dialog. Showing it again reports it through CallDialog,
  // which puts the pointer and the backdrop back.
  for (GameObject* shown : {mShown.dialog, mShown.panel}) {
    if (shown == nullptr || !shown->activeSelf()) continue;
    shown->SetActive(false);
    shown->SetActive(true);
  }
  scene().ForEachComponent([](Component& component) {
    // Texts that are hidden or disabled are passed over here.
    auto* text = dynamic_cast<UniCoder*>(&component);
    if (text != nullptr && text->isActiveAndEnabled()) text->Show();
  });
}

// --- settings --------------------------------------------------------------

void UIManager::switchARTute() { SetPref(GamePrefs(), prefs::kTutorialAR, mWiring.tuteAR->isOn() ? "true" : "false"); }

void UIManager::SaveValuesSettings() {
  if (mWiring.settings == nullptr) {
    LogWarn("menu: built without settings; the player's values are not saved");
    return;
  }
  // Passes the settings along with the store, which is why the save is skipped when none were
  // wired.
  SaveSettingsAndBank(*mWiring.settings, GamePrefs());
}

void UIManager::AppClose() { Engine::Quit(); }

void UIManager::ClearData() {
  GamePrefs().DeleteAll();
  // Emptying the store does not touch the values already in memory. Loading the menu scene again
  // runs Awake, which reads the game state anew from the emptied store.
  LoadScene(SceneIndex::kMainMenu);
}

void UIManager::Update() {
  // The phone's back key (escape on a desktop) quits from anywhere in the menu.
  if (Input::GetKeyDown(KeyCode::kEscape)) Engine::Quit();
}

void UIManager::OnApplicationPause(bool paused) {
  // Acts on the way into a pause and ignores the return from it. The settings are optional, so a
  // menu built without them stores no hash.
  if (!paused || mWiring.settings == nullptr) return;
  StoreSavedValuesHash(*mWiring.settings, GamePrefs());
}

// --- reported by the menu's components ------------------------------------

void UIManager::CallDialog(GameObject* dialog) {
  // Comes before the test below, so a dialog that reports itself a second time still gets its
  // backdrop.
  mWiring.BlackPanel->SetActive(true);
  if (dialog == mShown.dialog) return;
  // The new one is on show before the old one closes, so the backdrop stays.
  GameObject* before = std::exchange(mShown.dialog, dialog);
  // Hiding the old dialog comes back through DialogClosed, but mShown.dialog already names the new
  // one. That call therefore returns at once and leaves the backdrop on.
  if (before != nullptr) before->SetActive(false);
}

void UIManager::DialogClosed(GameObject* dialog) {
  // A dialog that has been replaced must not clear its successor. If B took over from A, the
  // report that A closed changes nothing, and a later one from B turns the backdrop off.
  if (dialog != mShown.dialog) return;
  mShown.dialog = nullptr;
  if (mWiring.BlackPanel != nullptr) mWiring.BlackPanel->SetActive(false);
}

// Panels do not report being hidden, so this may name a closed one; RefreshShown checks activeSelf
// before it redraws.
void UIManager::CallPanel(GameObject* panel) { mShown.panel = panel; }

// Darkens the menu without recording a dialog, so mShown.dialog stays as it was.
void UIManager::CallBlock() { mWiring.BlackPanel->SetActive(true); }

void UIManager::CallBlockker(const std::string& Msg) {
  const Wiring& w = mWiring;
  // With the event system off, the menu's interface takes no presses while the blocking message is
  // up. This method does not switch it on again.
  w.EventSystemOB->SetActive(false);
  w.BlockkerTXT->text = Msg;
  // The message arrives as finished text, not as a TextKey, and is shown in the English font
  // whatever language is selected.
  w.BlockkerTXT->font = w.fonts.EnglishFont;
  w.BlockkerDialog->SetActive(true);
}

}  // namespace brisko
