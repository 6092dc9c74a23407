#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "engine/task/Behaviour.h"
#include "engine/task/Task.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/TextKey.h"
#include "game/menu/shop/CharacterPurchases.h"

namespace brisko {

class AbilitiesEnable;
class BuyCharacterEnable;
class GameObject;
class Image;
class Label;
class OTPManager;
class ServicesManager;
class Texture;
class Toggle;
struct GameSettings;

// The main menu's controller. At its creation it loads the game state from
// the preference store and picks the menu the player sees: review mode,
// a first open (the language panel, then number, PIN and nickname) or a
// returning player's play panel. It validates the login panels' input and
// hands it to the ServicesManager, keeps the dialog and panel on show so a
// language change can redraw them, opens the runner and the AR games, and
// saves the settings. The shop's part (characters, abilities, diamonds,
// sharing a purchase) is in UIManagerShop.cpp.
class UIManager : public SingleInstance<UIManager, Behaviour> {
 public:
  // The characters that are bought, named by their purchase keys.
  using Ch_ID = brisko::Ch_ID;

  // Which game the play path opens: "normal" the runner, "ar" the AR marker
  // game. Process-wide, "normal" at program start.
  static inline std::string GameMode = "normal";

  // The message for too few coins; its row has the three languages' texts.
  static constexpr TextKey MsgList = TextKey::kNotEnoughCoins;

  // What the scene hands the controller: its panels, texts and buttons and
  // the components it drives. Awake checks that each is set; the few that
  // may be left out say so.
  struct Wiring {
    // --- panels and dialogs ---
    GameObject* PanelLanguage = nullptr;
    GameObject* PanelInit = nullptr;
    GameObject* PanelEnterPin = nullptr;
    Label* PinText = nullptr;
    GameObject* PanelEnterName = nullptr;
    GameObject* PanelCharacterSelect = nullptr;
    GameObject* Panelpaly = nullptr;
    GameObject* PanelLoading = nullptr;
    GameObject* BlackPanel = nullptr;
    GameObject* BlockkerDialog = nullptr;
    Label* BlockkerTXT = nullptr;
    GameObject* EventSystemOB = nullptr;
    GameObject* MsgDialog = nullptr;
    Label* MsgTXT = nullptr;
    // --- the shop ---
    BuyCharacterEnable* BuyingDialog = nullptr;  // the character purchase dialog
    GameObject* ShareCharacterDialog = nullptr;  // shown after a purchase
    GameObject* MsgChaDialog = nullptr;          // the character dialog's message
    Label* MsgChaTXT = nullptr;
    Image* MultiplyBar = nullptr;
    Image* ShieldBar = nullptr;
    Image* MagnetBar = nullptr;
    Image* BoostBar = nullptr;
    // The ability panel, refreshed after a purchase while it is shown.
    AbilitiesEnable* PanelAbilities = nullptr;
    // The unlock picture screen, its picture, and the pictures of characters 2 and 3.
    GameObject* ImageScreen = nullptr;
    Image* ImageScreenIm = nullptr;
    std::shared_ptr<Texture> UnlockPicture2;
    std::shared_ptr<Texture> UnlockPicture3;
    GameObject* LBImageScreen = nullptr;  // the leaderboard as its picture shows it
    GameObject* LBShareBtn = nullptr;
    GameObject* LBBackButton = nullptr;  // the leaderboard's back button, kept out of its picture
    // --- menu buttons ---
    GameObject* CloseButton = nullptr;
    GameObject* SettingsBtn = nullptr;
    GameObject* LeaderboardBtn = nullptr;
    GameObject* DailyLeaderboardBtn = nullptr;
    GameObject* ProfileBtn = nullptr;
    GameObject* ARGameButton = nullptr;
    GameObject* VexatolviButton = nullptr;
    // --- message lines and figures ---
    Label* invaliedMobile = nullptr;
    Label* enterNickName = nullptr;
    Label* enterReNickName = nullptr;
    Label* LivesTxt = nullptr;
    Label* CoinCountLBL = nullptr;
    Label* DiamondCountLBL = nullptr;
    Toggle* tuteAR = nullptr;
    // --- the components it drives ---
    OTPManager* otpManager = nullptr;  // the PIN panel's countdown
    ServicesManager* servicesManager = nullptr;
    // The menu's three fonts.
    FontSet fonts;
    // Optional: the character models, by character id; may be empty.
    std::vector<GameObject*> obAry;
    // Optional: the hashes saved beside the player's values; none in tools
    // and tests that build the menu without settings.
    const GameSettings* settings = nullptr;
  };
  // Before the scene starts (Awake checks it).
  void Wire(Wiring wiring) { mWiring = std::move(wiring); }
  [[nodiscard]] const Wiring& wiring() const { return mWiring; }

  [[nodiscard]] const FontSet& Fonts() const { return mWiring.fonts; }

  // --- login panels ---
  void ValidateMobileNumber(const std::string& input);
  void InitialOpenOK();
  void ValidatePin(const std::string& input);
  void OkButtonPin();
  void ValidateNickName(const std::string& input);
  void EnterNameOK();
  void ValidateReNickName(const std::string& input);
  void Rename_Click();
  // The language panel's way on: the number panel for a player not yet
  // logged in, the play panel for a known one.
  void ContinueFromLanguage();

  // --- the play path ---
  void PlayMain();
  void PlayAR_0();
  void PlayAR_1();
  // By GameMode: the runner or the AR marker game.
  void LastPanel();
  // Plays with the chosen character; one not yet bought opens the shop's
  // purchase dialog instead.
  void PlayGame();
  // Opens the character panel; `AR` 1 plays the AR marker game from it.
  void SelectCharacterPanelButton(int AR);
  void SelectCharacterPanelButtonAR();
  void SelectCharacter(int i);
  // The model on show out of view, and back.
  void CharacterPanelBack();
  void CharacterPanelRest();
  // After a purchase: play the runner, or share the unlock picture.
  void ShareAndPlay();
  void ShareUnlockPicture();
  void ShareLeaderboardPicture();
  void ConvertDiamonds();

  // --- paying in the shop ---
  void SpendCoinsForCharacters_Click(int id, int coinCount);
  void SpendCoinsForAbilities_Click(int id);
  void MultiplyBtn();
  void ShieldBtn();
  void MagnetBtn();
  void BoostBtn();
  // Draw points and scratch cards have no call of the game service behind
  // them: these take nothing and give nothing.
  void BurnVexaPointsForCharacters_Click(int id);
  void BurnVexaPointsForAbilities_Click(int id);
  void GetScratchPin(const std::string& pin);
  void PayCharacterFormScratchCard();
  void PayAbilitiesFormScratchCard();

  // --- languages: bound to the language switches, `select` 1 for on ---
  void SelectSinhala(int select);
  void SelectEnglish(int select);
  void SelectTamil(int select);

  // --- settings ---
  void switchARTute();
  void SaveValuesSettings();
  void AppClose();
  void ClearData();

  // --- reported by the menu's components ---
  void CallDialog(GameObject* ob);
  // A dialog hidden: the backdrop goes with the dialog on show.
  void DialogClosed(GameObject* dialog);
  void CallPanel(GameObject* ob);
  void CallBlock();
  void CallBlockker(const std::string& Msg);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // For tests and the shop.
  [[nodiscard]] GameObject* currentDialog() const { return mShown.dialog; }
  [[nodiscard]] GameObject* currentPanel() const { return mShown.panel; }
  [[nodiscard]] const std::string& mobileNumber() const { return mLogin.mobileNumber; }
  [[nodiscard]] bool mobileValid() const { return mLogin.mobileValid; }
  [[nodiscard]] GameObject* modelOnShow() const { return mShown.model; }
  [[nodiscard]] const std::string& scratchPin() const { return mShop.scratchPin; }

 private:
  // What the login panels were given, and whether it passes their rules.
  struct LoginInput {
    std::string mobileNumber;
    std::string nickName;
    std::string reNickName;  // the profile's new name
    std::optional<std::string> pin;
    bool mobileValid = false;
    bool nameFilled = false;
    bool reNameFilled = false;
    void Reset() { *this = {}; }
  };
  // What is on show: the dialog and panel a language change redraws, and
  // the character model.
  struct Shown {
    GameObject* dialog = nullptr;
    GameObject* panel = nullptr;
    GameObject* model = nullptr;
    void Reset() { *this = {}; }
  };
  struct ShopInput {
    std::string scratchPin;
    // A share from the character panel brings the model back once it is taken.
    bool shareFromCharacters = false;
    void Reset() { *this = {}; }
  };

  [[nodiscard]] bool WiringComplete() const;
  [[nodiscard]] GameObject* ModelOf(int character) const;
  void ChooseMenu();
  void ShowBalances();
  void SelectLanguage(int languageId, int select);
  void RefreshShown();
  void ShowInvalidName(Label& line);
  void MoveModelOutOfView();
  void ShowModel();
  void PlaceModel(Vector3 at);
  void Upgrade(int abilityId, Image& bar);
  void ShowTooFewCoins(Label& message);
  void ShowShopBalances();
  Task SaveAndShare();
  [[nodiscard]] bool AbsentLogin() const;

  Wiring mWiring;
  LoginInput mLogin;
  Shown mShown;
  ShopInput mShop;
  // The service logged the player out: the menu opened on the number panel to say so.
  bool mLoggedOutNotice = false;
};

}  // namespace brisko
