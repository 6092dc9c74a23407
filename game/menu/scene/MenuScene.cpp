/*
 * Builds the main menu scene in three stages. BuildMenuScene makes the controllers first, then
 * AddInterface makes the canvas with its panels and collects pointers to them in one
 * MenuInterface, and last WireMenu and WireServices copy those pointers into the controllers. The
 * order is fixed by the dependencies: button callbacks capture the controllers while the panels
 * are being made, and the controllers can be given their panels only once these exist.
 * RegisterMenuScene puts the whole build into a callback, so it runs when the scene manager calls
 * for the scene and not at registration.
 */
#include "game/menu/scene/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "game/common/kit/ServicePanels.h"
#include "game/common/kit/ShareNotice.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/kit/SoundPlayer.h"
#include "game/common/kit/UiKit.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/texts/FontSet.h"
#include "game/menu/LocalisedText.h"
#include "game/menu/OTPManager.h"
#include "game/menu/ShopDialogs.h"
#include "game/menu/UIManager.h"
#include "game/menu/client/ServicesManagerClient.h"
#include "game/menu/prize_draw/VexaTolvi.h"
#include "game/menu/scene/AccountDialogs.h"
#include "game/menu/scene/BoardDialogs.h"
#include "game/menu/scene/CharacterStage.h"
#include "game/menu/scene/LoginPanels.h"
#include "game/menu/scene/MainPanels.h"
#include "game/menu/scene/PrizeDrawDialog.h"
#include "game/menu/scene/ShopPanels.h"
#include "game/menu/scene/UnlockPictures.h"

namespace brisko {

namespace {

// Everything the interface hands to the controllers.
struct MenuInterface {
  // The struct lives only as long as one BuildMenuScene call. Whatever must outlast the build is
  // copied out of it as a pointer, into a controller or into a button's callback; nothing may keep
  // a reference to the struct itself.
  PlayPanelParts play;
  MenuButtonParts buttons;
  DailyChallengeParts dailyChallenge;
  GameObject* characterPanel = nullptr;
  LanguagePanelParts language;
  NumberPanelParts number;
  PinPanelParts pin;
  NamePanelParts name;
  GameObject* blackPanel = nullptr;
  SettingsParts settings;
  LeaderboardParts leaderboard;
  DailyLeaderboardParts dailyLeaderboard;
  ProfileParts profile;
  PrizeDrawParts prizeDraw;
  ShopParts shop;
  BlockerParts blocker;
  ServicePanelParts service;
  GameObject* eventSystem = nullptr;
};

// The dialog's pointer is captured by value, so the callback does not depend on the caller's
// variables. It fits dialogs that need nothing but showing; the profile and the prize draw need a
// second step and get their own listeners in AddInterface.
void OpenOnClick(Button* button, GameObject* dialog) {
  button->onClick.AddListener([dialog] { dialog->SetActive(true); });
}

// The interface, back to front: a later panel draws over an earlier one.
MenuInterface AddInterface(Scene& scene, UIManager& menu, ServicesManagerClient& services, AudioManager& audio,
                           const MenuSceneOptions& options) {
  // The kit is local to this function, so a callback that runs after the build must not capture
  // it. WireMenu hands the same FontSet::Game() to UIManager, which keeps labels and controller on
  // one set of fonts.
  UiKit kit(scene, FontSet::Game());
  // Every text of the table follows a language change when its panel is redrawn.
  kit.OnKeyedLabel([](Label& label, TextKey key) {
    // The callback is installed before the first panel is made, so the labels of all panels below
    // pass through it. The component sits on the label's own object, so it does not outlive the
    // label it points to.
    auto& text = label.gameObject().AddComponent<UniCoder>();
    text.key = key;
    text.label = &label;
  });
  // One portrait page: in a landscape window it stands whole in the middle.
  Transform& canvas = kit.AddCanvas("Canvas", true);
  MenuInterface ui;
  // Looked up by name instead of made here, so an object of exactly this name has to be in the
  // scene by now.
  ui.eventSystem = scene.Find("EventSystem");
  AddBackdrop(kit, canvas);
  ui.play = AddPlayPanel(kit, canvas, menu);
  ui.buttons = AddMenuButtons(kit, canvas, menu);
  ui.dailyChallenge = AddDailyChallengeBanner(kit, canvas);
  // The list holds objects made just above: the play panel, five menu buttons and the daily
  // challenge banner. All of them have to exist before this call.
  ui.characterPanel =
      &AddCharacterPanel(kit, canvas, menu,
                         {ui.play.panel, &ui.buttons.close->gameObject(), &ui.buttons.settings->gameObject(),
                          &ui.buttons.leaderboard->gameObject(), &ui.buttons.dailyLeaderboard->gameObject(),
                          &ui.buttons.profile->gameObject(), ui.dailyChallenge.panel});
  ui.language = AddLanguagePanel(kit, canvas, menu, [&menu] { menu.ContinueFromLanguage(); });
  // The first-open panels form a chain: the number panel takes the language panel by reference,
  // and the PIN panel takes the number panel. Each therefore has to be made after the one it
  // refers to.
  ui.number = AddNumberPanel(kit, canvas, menu, *ui.language.panel);
  ui.pin = AddPinPanel(kit, canvas, menu, *ui.number.panel, options.devPinFor);
  ui.name = AddNamePanel(kit, canvas, menu);
  // Its place in the order matters: made after the play, character and first-open panels, it
  // darkens them, and made before the dialogs, it stays behind them. The dialogs take it by
  // reference, so it must exist before the first of them.
  ui.blackPanel = &kit.AddPanel(canvas, {.name = "BlackPanel", .background = {0, 0, 0, 0.6f}, .fadesOut = true});
  ui.settings = AddSettingsDialog(kit, canvas, *ui.blackPanel, menu, audio);
  ui.leaderboard = AddLeaderboardDialog(kit, canvas, *ui.blackPanel, menu);
  ui.dailyLeaderboard = AddDailyLeaderboardDialog(kit, canvas, *ui.blackPanel);
  ui.profile = AddProfileDialog(kit, canvas, *ui.blackPanel, menu);
  ui.prizeDraw =
      AddPrizeDrawDialog(kit, canvas, *ui.blackPanel, options.settings ? &options.settings->prizeDraw : nullptr);
  ui.shop = AddShopPanels(kit, canvas, *ui.blackPanel, menu);
  ui.blocker = AddBlockerDialog(kit, canvas);
  // The spinner holds nothing itself: the calls at the menu's start must
  // not hold the player's first press back, and a call a press starts holds
  // the menu's input while it runs (StartPressedCall).
  ui.service = AddServicePanels(kit, canvas, {.onRetry = [&services] { services.RefreshService(); }});
  // In a corner, over the menu it leaves live; it turns about its centre,
  // not about the corner it is placed from.
  RectLayout& spinner = *ui.service.loadingAnimation->GetComponent<RectLayout>();
  spinner.Set({1, 0}, {-170, 390}, {120, 120});
  spinner.pivot = {0.5f, 0.5f};
  // The position is given a second time because moving the pivot changes which point of the
  // spinner it refers to. Now it places the centre: 170 from the right edge and 390 up, so the 120
  // wide square covers 110 to 230 from that edge.
  spinner.SetAnchoredPosition({-170, 390});
  AddShareNotice(kit, canvas);

  OpenOnClick(ui.buttons.settings, ui.settings.dialog);
  OpenOnClick(ui.buttons.leaderboard, ui.leaderboard.dialog);
  OpenOnClick(ui.buttons.dailyLeaderboard, ui.dailyLeaderboard.dialog);
  GameObject* figures = ui.profile.profilePanel;
  GameObject* profile = ui.profile.dialog;
  // The figures are switched on before the dialog, so they are already active when it appears,
  // even if something hid them since the last visit.
  ui.buttons.profile->onClick.AddListener([figures, profile] {
    figures->SetActive(true);
    profile->SetActive(true);
  });
  GameObject* abilities = &ui.shop.abilities->gameObject();
  ui.play.abilities->onClick.AddListener([abilities] { abilities->SetActive(true); });
  GameObject* drawDialog = ui.prizeDraw.dialog;
  VexaTolvi* draw = ui.prizeDraw.draw;
  // The dialog is activated first, so its objects are active by the time the draw begins to fill
  // them. This happens on each press, so reopening the dialog starts the filling again.
  ui.play.prizeDraw->onClick.AddListener([drawDialog, draw] {
    drawDialog->SetActive(true);
    draw->populateContentStart();
  });
  return ui;
}

void WireMenu(UIManager& menu, OTPManager& otp, ServicesManagerClient& services, const MenuInterface& ui,
              std::vector<GameObject*> models, const MenuSceneOptions& options) {
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new entry has to go in its declared place. The bars are taken by index, 0 to 3, which is the
  // row order of AddAbilitiesPanel: multiplier, shield, magnet, boost. The result of
  // Find("BackButton") is dereferenced at once, so the leaderboard dialog must keep a child of
  // that name.
  menu.Wire({
      .PanelLanguage = ui.language.panel,
      .PanelInit = ui.number.panel,
      .PanelEnterPin = ui.pin.panel,
      .PinText = ui.pin.prompt,
      .PanelEnterName = ui.name.panel,
      .PanelCharacterSelect = ui.characterPanel,
      .Panelpaly = ui.play.panel,
      .PanelLoading = ui.service.loadingPanel,
      .BlackPanel = ui.blackPanel,
      .BlockkerDialog = ui.blocker.dialog,
      .BlockkerTXT = ui.blocker.message,
      .EventSystemOB = ui.eventSystem,
      .MsgDialog = ui.shop.abilityMessage,
      .MsgTXT = ui.shop.abilityMessageText,
      .BuyingDialog = ui.shop.buyCharacter,
      .ShareCharacterDialog = ui.shop.shareDialog,
      .MsgChaDialog = ui.shop.characterMessage,
      .MsgChaTXT = ui.shop.characterMessageText,
      .MultiplyBar = ui.shop.bars[0],
      .ShieldBar = ui.shop.bars[1],
      .MagnetBar = ui.shop.bars[2],
      .BoostBar = ui.shop.bars[3],
      .PanelAbilities = ui.shop.abilities,
      .ImageScreen = ui.shop.imageScreen,
      .ImageScreenIm = ui.shop.imagePicture,
      .UnlockPicture2 = MakeUnlockPicture(2),
      .UnlockPicture3 = MakeUnlockPicture(3),
      .LBImageScreen = ui.leaderboard.pictureScreen,
      .LBShareBtn = ui.leaderboard.shareButton,
      .LBBackButton = &ui.leaderboard.dialog->transform().Find("BackButton")->gameObject(),
      .CloseButton = &ui.buttons.close->gameObject(),
      .SettingsBtn = &ui.buttons.settings->gameObject(),
      .LeaderboardBtn = &ui.buttons.leaderboard->gameObject(),
      .DailyLeaderboardBtn = &ui.buttons.dailyLeaderboard->gameObject(),
      .ProfileBtn = &ui.buttons.profile->gameObject(),
      .ARGameButton = &ui.play.arGame->gameObject(),
      .VexatolviButton = &ui.play.prizeDraw->gameObject(),
      .invaliedMobile = ui.number.invalid,
      .enterNickName = ui.name.message,
      .enterReNickName = ui.profile.renameMessage,
      .LivesTxt = ui.play.lives,
      .CoinCountLBL = ui.play.coins,
      .DiamondCountLBL = ui.play.diamonds,
      .tuteAR = ui.settings.arInstructions,
      .otpManager = &otp,
      .servicesManager = &services,
      .fonts = FontSet::Game(),
      .obAry = std::move(models),
      .settings = options.settings,
  });

  // The PIN panel is split between two controllers: UIManager got the panel and its prompt above,
  // and the timer, the attempts text and the submit button go to OTPManager.
  otp.Wire({.timerText = ui.pin.timer, .attemptsText = ui.pin.attempts, .PINSubmitButton = ui.pin.submit});
}

void WireServices(ServicesManagerClient& services, OTPManager& otp, const MenuInterface& ui,
                  const MenuSceneOptions& options) {
  if (options.settings != nullptr) services.UseSettings(*options.settings);
  services.oTPManager = &otp;
  services.PanelEnterPin = ui.pin.panel;
  services.PanelEnterName = ui.name.panel;
  services.PanelLanguage = ui.language.panel;
  // This is the same object that the profile button switches on before it opens the dialog, not
  // the dialog itself.
  services.ProfilePanel = ui.profile.profilePanel;
  services.ProfileBtn = &ui.buttons.profile->gameObject();
  services.LeaderBoardBtn = &ui.buttons.leaderboard->gameObject();
  services.SettingsBtn = &ui.buttons.settings->gameObject();
  services.DailyLeaderBoardBtn = &ui.buttons.dailyLeaderboard->gameObject();
  services.Panel = ui.leaderboard.rows;
  services.CurrentUserName = ui.leaderboard.userName;
  services.CurrentUserHighScore = ui.leaderboard.userBest;
  services.DailyPanel = ui.dailyLeaderboard.rows;
  services.DailyscrollRect = ui.dailyLeaderboard.scroll;
  services.DailyChallengeLBDate = ui.dailyLeaderboard.date;
  services.DailyChallengeLB_Reward = ui.dailyLeaderboard.reward;
  // These four names differ by one letter: the Date buttons step between days, and the Data
  // buttons step between pages of one day's rows.
  services.NxtDateBtn = ui.dailyLeaderboard.laterDay;
  services.PrevDateBtn = ui.dailyLeaderboard.earlierDay;
  services.NxtDataBtn = ui.dailyLeaderboard.laterPage;
  services.PrevDataBtn = ui.dailyLeaderboard.earlierPage;
  services.DailyChallengeTXT = ui.dailyChallenge.text;
  services.DailyChallengePanel = ui.dailyChallenge.panel;
  services.VexaPointsTXT = ui.play.drawPoints;
  WireServicePanels(services, ui.service);
}

}  // namespace

void BuildMenuScene(Scene& scene, const MenuSceneOptions& options) {
  // Objects wake in the order they are made: the controller that loads the
  // game state comes first, so every text and switch after it sees it.
  GameObject& controller = scene.CreateObject("UIManager");
  auto& menu = controller.AddComponent<UIManager>();
  auto& otp = controller.AddComponent<OTPManager>();
  auto& services = scene.CreateObject("ServicesManager").AddComponent<ServicesManagerClient>();
  // Made before the interface because the settings dialog is built with a reference to it.
  AudioManager& audio = AddSoundPlayer(scene, SoundBank::Shared(), SceneMusic::kMenu);
  std::vector<GameObject*> models = AddCharacterStage(scene);
  const MenuInterface ui = AddInterface(scene, menu, services, audio, options);
  // The models are moved into UIManager here, so `models` must not be used after this line.
  WireMenu(menu, otp, services, ui, std::move(models), options);
  WireServices(services, otp, ui, options);
}

// The options are moved into the callback, so each load of the scene builds from the same copy.
// That copy holds only a raw pointer to the settings, so the GameSettings object has to live as
// long as the registration.
void RegisterMenuScene(SceneManager& scenes, MenuSceneOptions options) {
  scenes.Register(ToInt(SceneIndex::kMainMenu), "MainMenu",
                  [options = std::move(options)](Scene& scene) { BuildMenuScene(scene, options); });
}

}  // namespace brisko
