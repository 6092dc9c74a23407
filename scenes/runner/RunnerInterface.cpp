/*
 * Builds the runner's interface in code: UiMaker turns a name, a place and a look into widgets,
 * and Build lays them out under one canvas, wires each button to a handler and switches off the
 * panels and effects that are not wanted at the start. Presses then travel through lambdas to the
 * InputManager, the pause panel or the countdown. Parts that are driven later are handed out as
 * pointers in the returned RunnerInterface, as members set on the InputManager, or both.
 */
#include "scenes/runner/RunnerInterface.h"

#include <functional>
#include <string>

#include "ui_effects/ButtonEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Toggle.h"
#include "runner/LerpMover.h"
#include "runner/TuteManager.h"
#include "sound/AudioManager.h"
#include "runner/scene/CountDown.h"
#include "runner/scene/Goal.h"
#include "runner/scene/InputManager.h"

namespace brisko {

namespace {

// Each widget is a scene object with a RectLayout plus its components, and the methods return
// references to them. Build keeps the addresses of many, so those objects have to live as long as
// the interface is used.
class UiMaker {
 public:
  explicit UiMaker(Scene& scene) : mScene(scene) {}

  GameObject& Element(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = mScene.CreateObject(name, &parent);
    object.AddComponent<RectLayout>().Set(anchor, position, size);
    return object;
  }

  GameObject& Panel(const std::string& name, Transform& parent, Color colour) {
    GameObject& object = mScene.CreateObject(name, &parent);
    object.AddComponent<RectLayout>().Stretch();
    object.AddComponent<Image>().color = colour;
    return object;
  }

  Label& Text(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
              const std::string& text, int fontSize = 60) {
    GameObject& object = Element(name, parent, anchor, position, size);
    auto& label = object.AddComponent<Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = kWhite;
    // A label takes no presses, so one lying on a button lets the press through to the button's
    // own image.
    label.raycastTarget = false;
    return label;
  }

  Button& ButtonAt(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                   const std::string& caption, std::function<void()> onClick) {
    GameObject& object = Element(name, parent, anchor, position, {360, 140});
    object.AddComponent<Image>().color = {0.15f, 0.45f, 0.8f, 1};
    auto& button = object.AddComponent<Button>();
    // The listener is added, not set, so a button can carry several; the pause button gets a
    // second one in Build.
    button.onClick.AddListener(std::move(onClick));
    Text("Text", object.transform(), {0.5f, 0.5f}, {0, 0}, {340, 120}, caption, 48);
    return button;
  }

  Toggle& ToggleAt(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position,
                   const std::string& caption, std::function<void(bool)> onChange) {
    GameObject& object = Element(name, parent, anchor, position, {360, 120});
    object.AddComponent<Image>().color = {0.3f, 0.3f, 0.35f, 1};
    auto& toggle = object.AddComponent<Toggle>();
    GameObject& mark = Element("Checkmark", object.transform(), {0.15f, 0.5f}, {0, 0}, {60, 60});
    // The mark is a child of the toggle, left of its caption, and is handed over so the toggle can
    // show its state with it.
    toggle.checkmark = &mark.AddComponent<Image>();
    toggle.checkmark->raycastTarget = false;
    toggle.onValueChanged.AddListener(std::move(onChange));
    Text("Text", object.transform(), {0.6f, 0.5f}, {0, 0}, {240, 100}, caption, 40);
    return toggle;
  }

  Image& Bar(const std::string& name, Transform& parent, Vector2 position, Color colour) {
    GameObject& object = Element(name, parent, {0, 1}, position, {300, 36});
    auto& image = object.AddComponent<Image>();
    image.color = colour;
    // A filled image is drawn in part, by its fill amount, which lets the bar shrink without a
    // change to its layout.
    image.type = Image::Type::kFilled;
    image.raycastTarget = false;
    object.SetActive(false);
    return image;
  }

 private:
  Scene& mScene;
};

// Legible over any sky or sun: a dark rim, a drop shadow and a dark plate.
void MakeReadable(Label& label) {
  label.outline.width = 4;
  label.shadow.offset = {3, -5};
  label.plate.color = {0, 0, 0, 0.35f};
}

}  // namespace

// The lambdas keep references to input and to scene objects, so both have to outlive the buttons.
RunnerInterface RunnerInterface::Build(Scene& scene, InputManager& input, LerpMover& lerp, AudioManager& audio) {
  RunnerInterface ui;
  UiMaker make(scene);
  scene.CreateObject("EventSystem").AddComponent<EventSystem>();
  GameObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  Transform& canvas = canvasObject.transform();

  // Heads-up display.
  GameObject& hud = scene.CreateObject("HUD", &canvas);
  hud.AddComponent<RectLayout>().Stretch();
  ui.score = &make.Text("ScoreTXT", hud.transform(), {0.5f, 1}, {0, -90}, {600, 120}, "0", 80);
  ui.coins = &make.Text("CoinTXT", hud.transform(), {1, 1}, {-200, -90}, {300, 100}, "0");
  ui.multiplier = &make.Text("MultiplierTXT", hud.transform(), {1, 1}, {-200, -190}, {300, 80}, "X 1", 44);
  for (Label* label : {ui.score, ui.coins, ui.multiplier}) MakeReadable(*label);
  ui.magnetBar = &make.Bar("PowerBarMagnet", hud.transform(), {190, -200}, {0.9f, 0.2f, 0.2f, 1});
  ui.boostBar = &make.Bar("PowerBarBoost", hud.transform(), {190, -250}, {0.3f, 1, 0.3f, 1});
  ui.shieldBar = &make.Bar("PowerBarShield", hud.transform(), {190, -300}, {0.2f, 0.6f, 1, 1});
  // Opening the pause panel is bound further down, once the panel exists; a press runs both
  // listeners.
  Button& pause = make.ButtonAt("PauseButton", hud.transform(), {0, 1}, {40, -90}, "II", [&input] {
    input.PauseButton();
  });
  auto& pauseEffect = pause.gameObject().AddComponent<ButtonEffect>();
  // Switched off, the effect leaves the button hidden and not pressable until it is enabled. The
  // controls and the caller get the same effect.
  pauseEffect.SetEnabled(false);
  input.pauseButton = &pauseEffect;
  ui.pauseEffect = &pauseEffect;

  // The countdown (started by the controls) and the notification.
  Label& counter = make.Text("CountDown", canvas, {0.5f, 0.6f}, {0, 0}, {400, 400}, "3", 240);
  ui.countDown = &counter.gameObject().AddComponent<CountDown>();
  ui.countDown->CounterLBL = &counter;
  ui.countDown->inputManager = &input;
  ui.countDown->SetEnabled(false);

  GameObject& goalBack = make.Element("GoalBackground", canvas, {0.5f, 0.75f}, {0, 0}, {900, 200});
  auto& goalImage = goalBack.AddComponent<Image>();
  goalImage.color = {0, 0, 0, 0.5f};
  goalImage.raycastTarget = false;
  // Only the image and the label are disabled, not their objects: Goal lives on the label's
  // object, and enabling it would run nothing while that object was inactive.
  goalImage.SetEnabled(false);
  Label& goalText = make.Text("GoalText", goalBack.transform(), {0.5f, 0.5f}, {0, 0}, {860, 180}, "", 44);
  goalText.SetEnabled(false);
  ui.goal = &goalText.gameObject().AddComponent<Goal>();
  ui.goal->text = &goalText;
  ui.goal->background = &goalImage;
  ui.goal->audioManager = &audio;
  // Goal's OnEnable shows both again, so it starts disabled and enabling it is what starts a
  // notification.
  ui.goal->SetEnabled(false);

  // The first-run tutorial prompt.
  Label& tuteText = make.Text("Tutorial", canvas, {0.5f, 0.4f}, {0, 0}, {1000, 160}, "", 56);
  // TuteManager shares the label's object, so when it deactivates its own object after the last
  // step the prompt goes with it.
  auto& tute = tuteText.gameObject().AddComponent<TuteManager>();
  tute.lerp = &lerp;
  tute.Tute_TXT = &tuteText;
  ui.tutorial = &tuteText.gameObject();

  // Pause panel.
  GameObject& pausePanel = make.Panel("PanelPause", canvas, {0, 0, 0, 0.6f});
  Transform& pp = pausePanel.transform();
  // Copied to a local because the lambda outlives ui; a capture of ui by reference would dangle
  // once Build returns.
  CountDown* countDown = ui.countDown;
  make.ButtonAt("ResumeButton", pp, {0.5f, 0.5f}, {0, 300}, "Resume", [countDown, &pausePanel] {
    pausePanel.SetActive(false);
    countDown->SetTimer();
  });
  make.ButtonAt("RestartButton", pp, {0.5f, 0.5f}, {0, 140}, "Restart", [&input, &pausePanel] {
    pausePanel.SetActive(false);
    input.ResetGame();
    // Unlocked after the reset, so the controls end up open whatever ResetGame does to lockInput.
    input.lockInput = false;
  });
  make.ButtonAt("HomeButton", pp, {0.5f, 0.5f}, {0, -20}, "Home", [&input] { input.Click_HOME(); });
  // Both mute toggles are kept on the input so that the controls can reach them; the help toggle
  // is not kept and takes its state once, here.
  input.SFX_BT = &make.ToggleAt("SoundToggle", pp, {0.5f, 0.5f}, {-200, -200}, "Mute sound",
                                [&input](bool on) { input.SFX_Button(on); });
  input.MUSIC_BT = &make.ToggleAt("MusicToggle", pp, {0.5f, 0.5f}, {200, -200}, "Mute music",
                                  [&input](bool on) { input.Music_Button(on); });
  // Set without notifying, since a notified change would call Help_Button while the scene is still
  // being built.
  make.ToggleAt("HelpToggle", pp, {0.5f, 0.5f}, {0, -360}, "Help", [&input](bool on) { input.Help_Button(on); })
      .SetIsOnWithoutNotify(lerp.HelpOn());
  pausePanel.SetActive(false);
  ui.pausePanel = &pausePanel;
  pause.onClick.AddListener([&pausePanel] { pausePanel.SetActive(true); });

  // Game over, with and without a revive offer.
  GameObject& gameOver = make.Panel("PanelGameOver", canvas, {0, 0, 0, 0.7f});
  make.Text("Title", gameOver.transform(), {0.5f, 0.7f}, {0, 0}, {900, 200}, "Game over", 100);
  make.ButtonAt("ReplayButton", gameOver.transform(), {0.5f, 0.5f}, {0, 100}, "Replay", [&input] {
    input.Click_Replay();
  });
  make.ButtonAt("ScoreButton", gameOver.transform(), {0.5f, 0.5f}, {0, -60}, "Score", [&input] {
    input.Click_MainMenu();
  });
  make.ButtonAt("HomeButton", gameOver.transform(), {0.5f, 0.5f}, {0, -220}, "Home", [&input] {
    input.Click_HOME();
  });
  gameOver.SetActive(false);
  ui.gameOverPanel = &gameOver;

  GameObject& revive = make.Panel("PanelGameOverRevive", canvas, {0, 0, 0.1f, 0.7f});
  input.RevivePointsTxt = &make.Text("RevivePointsTxt", revive.transform(), {0.5f, 0.65f}, {0, 0}, {900, 120}, "", 50);
  make.ButtonAt("ScoreButton", revive.transform(), {0.5f, 0.5f}, {0, -60}, "Score", [&input] {
    input.Click_MainMenu();
  });
  revive.SetActive(false);
  ui.gameOverRevivePanel = &revive;
  input.RevivePanel = &revive;
  // Both members point at the same label, so text written through one replaces what the other
  // wrote.
  input.ReveivTxt = input.RevivePointsTxt;

  // The spin wheel's place (its flow runs with the game service).
  ui.wheel = &scene.CreateObject("GameWheel", &canvas);
  // The wheel is an empty full-size group; its dimmed backdrop is a separate panel, so the two
  // have to be activated separately.
  ui.wheel->AddComponent<RectLayout>().Stretch();
  ui.wheel->SetActive(false);
  ui.wheelPanel = &make.Panel("WheelPanel", canvas, {0, 0, 0, 0.5f});
  ui.wheelPanel->SetActive(false);

  // Service panels.
  input.LoadingPanel = &make.Panel("LoadingPanel", canvas, {0, 0, 0, 1});
  make.Text("Text", input.LoadingPanel->transform(), {0.5f, 0.5f}, {0, 0}, {800, 200}, "Loading...", 70);
  input.LoadingPanel->SetActive(false);
  input.ServiceErrorDialog = &make.Panel("ServiceErrorDialog", canvas, {0.3f, 0, 0, 0.8f});
  // The message starts empty and is reached through input, as the returned struct holds neither
  // service panel.
  input.ServiceErrorMsgTXT =
      &make.Text("Message", input.ServiceErrorDialog->transform(), {0.5f, 0.5f}, {0, 0}, {900, 400}, "", 44);
  input.ServiceErrorDialog->SetActive(false);
  return ui;
}

}  // namespace brisko
