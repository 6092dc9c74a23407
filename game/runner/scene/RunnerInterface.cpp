/*
 * Builds the runner scene's HUD, countdown, notification, tutorial prompt and the pause, game-over
 * and revive panels, and returns the parts the caller must reach later. The pause panel ties
 * several together: it needs the HUD's pause button, the countdown and the tutorial object, so
 * those are built first. A pause click goes to InputManager and then shows the panel; resuming
 * hides it and starts the countdown, which holds InputManager in turn. Handlers and components
 * keep plain references and pointers, so the controls, audio and panels must live as long as the
 * widgets.
 */
#include "game/runner/scene/RunnerInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/kit/Icons.h"
#include "game/common/kit/PortraitPage.h"
#include "game/common/kit/UiKit.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/ui_effects/ButtonEffect.h"
#include "game/common/ui_effects/PanelFade.h"
#include "game/runner/LerpMover.h"
#include "game/runner/TuteManager.h"
#include "game/runner/controls/CountDown.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/InGameTexts.h"
#include "game/runner/controls/InputManager.h"

namespace brisko {

// The whole HUD hangs from one group, so it can be moved or hidden together. Anchors tie each part
// to a screen edge or corner, and the negative y offsets lead down from the top.
HudParts AddHud(UiKit& kit, Transform& canvas) {
  HudParts hud;
  Transform& group = kit.AddGroup(canvas, "HUD").transform();
  hud.score = &kit.AddLabel(
      group,
      {.name = "ScoreTXT", .anchor = {0.5f, 1}, .position = {0, -90}, .text = "0", .fontSize = 72, .overScene = true});
  hud.coins = &kit.AddAmount(group, {.name = "CoinTXT",
                                     .anchor = {1, 1},
                                     .position = {-30, -90},
                                     .size = {300, 100},
                                     .icon = Icons::Coin(),
                                     .fontSize = 60,
                                     .overScene = true});
  hud.multiplier = &kit.AddLabel(group, {.name = "MultiplierTXT",
                                         .anchor = {1, 1},
                                         .position = {-30, -190},
                                         .size = {300, 80},
                                         .key = TextKey::kCoinMultiplier,
                                         .fontSize = 44,
                                         .overScene = true});
  // Under the pause button, clear of it, each with its power-up's sign and
  // name; they show and hide with the bar.
  const auto bar = [&](const char* name, float y, Color colour, std::shared_ptr<Texture> icon, TextKey caption) {
    // Icon and caption are children of the bar, placed from its two ends: the icon 56 before the
    // left end, the caption 170 past the right. They keep those distances if the bar's length
    // changes.
    Image& power = kit.AddBar(group, {.name = name, .position = {110, y}, .colour = colour});
    Transform& b = power.transform();
    kit.AddImage(b, {.name = "Icon", .anchor = {0, 0.5f}, .position = {-56, 0}, .size = {48, 48}, .picture = icon});
    kit.AddLabel(b, {.name = "Caption",
                     .anchor = {1, 0.5f},
                     .position = {170, 0},
                     .size = {160, 48},
                     .key = caption,
                     .fontSize = 32,
                     .alignment = TextAnchor::kMiddleLeft,
                     .overScene = true});
    return &power;
  };
  // Rows are 60 apart and the icons and captions 48 high, which leaves 12 between them; a fourth
  // bar would go at y -455.
  hud.magnetBar = bar("PowerBarMagnet", -275, {0.9f, 0.2f, 0.2f, 1}, Icons::Magnet(), TextKey::kAbilityMagnet);
  hud.boostBar = bar("PowerBarBoost", -335, {0.3f, 1, 0.3f, 1}, Icons::Boost(), TextKey::kAbilityBoost);
  hud.shieldBar = bar("PowerBarShield", -395, {0.2f, 0.6f, 1, 1}, Icons::Shield(), TextKey::kAbilityShield);
  // It has no click handler yet: until AddPausePanel adds its listener, pressing it does nothing.
  hud.pauseButton = &kit.AddButton(group, {.name = "PauseButton",
                                           .anchor = {0, 1},
                                           .position = {110, -110},
                                           .size = {140, 140},
                                           .icon = Icons::Pause(),
                                           .colour = kWhite,
                                           .fadesIn = true});
  // Looked up, not added: this relies on AddButton having put a ButtonEffect on the button's
  // object.
  hud.pauseEffect = hud.pauseButton->gameObject().GetComponent<ButtonEffect>();
  return hud;
}

CountDown& AddCountDown(UiKit& kit, Transform& canvas, InputManager& input) {
  Label& counter = kit.AddLabel(
      canvas,
      {.name = "CountDown", .anchor = {0.5f, 0.6f}, .size = {400, 400}, .text = "3", .fontSize = 240, .overScene = true});
  auto& countDown = counter.gameObject().AddComponent<CountDown>();
  countDown.CounterLBL = &counter;
  countDown.inputManager = &input;
  // Switched off once its label and controls are set, so it never runs without them. The resume
  // button starts it through SetTimer.
  countDown.SetEnabled(false);
  return countDown;
}

Goal& AddNotification(UiKit& kit, Transform& canvas, AudioManager& audio) {
  GameObject& strip = kit.AddElement(canvas, "GoalBackground", {0.5f, 0.75f}, {0, 0}, {900, 200});
  auto& background = strip.AddComponent<Image>();
  background.color = {0, 0, 0, 0.5f};
  // The strip is 900 by 200 over the track; as no raycast target, it does not take touches meant
  // for the game.
  background.raycastTarget = false;
  // Strip, text and Goal are switched off as components while their objects stay active. Showing a
  // notification therefore means enabling those components; calling SetActive on the strip would
  // not do it.
  background.SetEnabled(false);
  Label& text = kit.AddLabel(strip.transform(), {.name = "GoalText", .size = {860, 180}, .fontSize = 44});
  text.SetEnabled(false);
  text.gameObject().AddComponent<InGameFontChanger>();
  auto& goal = text.gameObject().AddComponent<Goal>();
  goal.text = &text;
  goal.background = &background;
  goal.audioManager = &audio;
  goal.SetEnabled(false);
  return goal;
}

// TuteManager sits on the prompt's own object, so switching the returned object off takes the text
// and its logic together, which the help toggle relies on. The prompt has no text until something
// writes it through Tute_TXT.
GameObject& AddTutorial(UiKit& kit, Transform& canvas, LerpMover& lerp) {
  Label& prompt = kit.AddLabel(
      canvas, {.name = "Tutorial", .anchor = {0.5f, 0.4f}, .size = {1000, 160}, .fontSize = 56, .overScene = true});
  auto& tute = prompt.gameObject().AddComponent<TuteManager>();
  tute.lerp = &lerp;
  tute.Tute_TXT = &prompt;
  return prompt.gameObject();
}

// Call this once for each pause button: it adds a listener to the button, so a second call would
// make one click pause twice and open two panels.
PausePanelParts AddPausePanel(UiKit& kit, Transform& canvas, Button& pauseButton, InputManager& input,
                              AudioManager& audio, CountDown& countDown, GameObject& tutorial) {
  PausePanelParts parts;
  GameObject& panel = kit.AddPanel(canvas, {.name = "PanelPause", .fadesIn = true, .fadesOut = true});
  parts.panel = &panel;
  pauseButton.onClick.AddListener([&input, &panel] {
    // Tested before anything else, so with input locked a click neither pauses nor opens the
    // panel, and the two cannot get out of step.
    if (input.lockInput) return;
    input.PauseButton();
    panel.SetActive(true);
  });
  Transform& p = panel.transform();
  // The panel's controls on a raised card, in the buttons' look.
  auto& card = kit.AddElement(p, "Card", {0.5f, 0.5f}, {0, -30}, {860, 960}).AddComponent<Image>();
  // A backdrop only: it is added before the controls that share its parent and takes no touches
  // itself. At 960 high around y -30 it has to reach from the resume button at 300 to the help
  // toggle at -360.
  card.color = {0.1f, 0.13f, 0.28f, 0.9f};
  card.cornerRadius = 48;
  card.depth = 16;
  card.raycastTarget = false;
  // Hide is used instead of SetActive(false) because the panel is built to fade out. The run is
  // not resumed from here directly; that is left to the countdown.
  kit.AddButton(
      p, {.name = "ResumeButton", .position = {0, 300}, .caption = TextKey::kResume, .onClick = [&countDown, &panel] {
            PanelFade::Hide(panel);
            countDown.SetTimer();
          }});
  // Restarting fades the panel out too, but goes straight to RestartRun without starting the
  // countdown here.
  kit.AddButton(
      p, {.name = "RestartButton", .position = {0, 140}, .caption = TextKey::kRestart, .onClick = [&input, &panel] {
            PanelFade::Hide(panel);
            input.RestartRun();
          }});
  kit.AddButton(p, {.name = "HomeButton", .position = {0, -20}, .caption = TextKey::kHome, .onClick = [&input] {
                      input.Click_HOME();
                    }});
  // On while that sound is heard; the controls take "off" as their argument.
  parts.sound = &kit.AddToggle(p, {.name = "SoundToggle",
                                   .position = {-200, -200},
                                   .caption = TextKey::kSoundToggle,
                                   .isOn = !ScoreManager::SFX_OFF,
                                   .onChange = [&input](bool on) { input.SFX_Button(!on); }});
  // Turned round like the sound toggle; both negations must stay, or the switch would show the
  // opposite of what it sets.
  parts.music = &kit.AddToggle(p, {.name = "MusicToggle",
                                   .position = {200, -200},
                                   .caption = TextKey::kMusicToggle,
                                   .isOn = !ScoreManager::MUSIC_OFF,
                                   .onChange = [&input](bool on) { input.Music_Button(!on); }});
  // Help is the first-run tutorial: the runner's help switch, the tutorial
  // switch of the game state, and the prompt on screen follow it.
  parts.help = &kit.AddToggle(p, {.name = "HelpToggle",
                                  .position = {0, -360},
                                  .caption = TextKey::kHelpToggle,
                                  .isOn = ScoreManager::tuteOn,
                                  .onChange = [&input, &audio, &tutorial](bool on) {
                                    input.Help_Button(on);
                                    audio.Help_turnOn(on);
                                    tutorial.SetActive(on);
                                  }});
  return parts;
}

// Title and column leave the middle of the page empty, from about y 365 down to -60, for the
// controls AddReviveMeans adds. The handlers here only call InputManager; none hides the panel.
GameObject& AddGameOverPanel(UiKit& kit, Transform& canvas, InputManager& input) {
  // A portrait page: the revive means above the column, where a portrait
  // screen has room for them; a landscape window shows the page whole.
  GameObject& panel = AddPagePanel(kit, canvas, {.name = "PanelGameOver"});
  Transform& p = panel.transform();
  // The title low enough to clear the run's score, which stays on show.
  kit.AddLabel(p, {.name = "Title",
                   .position = {0, 440},
                   .size = {900, 130},
                   .key = TextKey::kGameOver,
                   .fontSize = 100,
                   .color = kTitleGold,
                   .raised = true});
  // The column steps down by 160 with buttons 140 high, leaving gaps of 20: -130, -290, -450.
  kit.AddButton(p, {.name = "ReplayButton",
                    .position = {0, -130},
                    .size = {360, 140},
                    .caption = TextKey::kReplay,
                    .onClick = [&input] { input.Click_Replay(); }});
  kit.AddButton(p, {.name = "ScoreButton",
                    .position = {0, -290},
                    .size = {360, 140},
                    .caption = TextKey::kScore,
                    .onClick = [&input] { input.Click_MainMenu(); }});
  kit.AddButton(
      p,
      {.name = "HomeButton", .position = {0, -450}, .size = {360, 140}, .caption = TextKey::kHome, .onClick = [&input] {
         input.Click_HOME();
       }});
  // Anchored to the page's bottom edge, not its middle, so it keeps its distance from that edge
  // while the column above keeps its distance from the centre.
  kit.AddButton(p, {.name = "ShareButton",
                    .anchor = {0.5f, 0},
                    .position = {0, 170},
                    .size = {360, 140},
                    .caption = TextKey::kScoreShare,
                    .colour = {0.2f, 0.6f, 0.35f, 1},
                    .onClick = [&input] { input.ShareScreenPicture(); }});
  return panel;
}

// Shown when stored lives can be spent. It has no revive button until AddStoredLifeButton adds one
// at y 140, between the lives text and the score button.
RevivePanelParts AddRevivePanel(UiKit& kit, Transform& canvas, InputManager& input) {
  RevivePanelParts parts;
  parts.panel = &kit.AddPanel(canvas, {.name = "PanelGameOverRevive"});
  Transform& p = parts.panel->transform();
  // Created without text; the caller fills in the number of lives through livesLeft.
  parts.livesLeft =
      &kit.AddLabel(p, {.name = "RevivePointsTxt", .anchor = {0.5f, 0.65f}, .size = {900, 120}, .fontSize = 50});
  kit.AddButton(p, {.name = "ScoreButton", .position = {0, -60}, .caption = TextKey::kScore, .onClick = [&input] {
                      input.Click_MainMenu();
                    }});
  return parts;
}

}  // namespace brisko
