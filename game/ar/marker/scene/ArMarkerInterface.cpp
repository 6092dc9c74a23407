/*
 * Builds the marker game's screen controls on a canvas and wires their buttons: play actions go to
 * ARGameController, page and flow actions to GameController. Each builder hands back what the
 * caller still has to reach, while click handlers are complete on return. Those handlers hold the
 * controllers by reference, so both must outlive the buttons. Several parts start hidden, disabled
 * or transparent and wait for other code to bring them up.
 */
#include "game/ar/marker/scene/ArMarkerInterface.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARFPSChecker.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/ARVexaWheelEnable.h"
#include "game/ar/marker/ARWheel.h"
#include "game/ar/marker/CountDownAR.h"
#include "game/ar/marker/GameController.h"
#include "game/ar/marker/LocalisedTexts.h"
#include "game/ar/marker/scene/ArPictures.h"
#include "game/common/kit/PortraitPage.h"
#include "game/common/kit/SimulatedTableNote.h"
#include "game/common/kit/UiKit.h"

namespace brisko {

namespace {

// A label whose text follows the player's language each time it is shown.
Label& AddLocalLabel(UiKit& kit, Transform& parent, LabelDef def) {
  // The definition must hold a key, as it is read here without a check. The same key goes to the
  // label and to the component that applies it again at each enable.
  const TextKey key = *def.key;
  Label& label = kit.AddLabel(parent, def);
  label.gameObject().AddComponent<ARGameUniCoder>().key = key;
  return label;
}

// The anchor picks a corner and the position is the offset from it, so signs point inwards:
// BackButton, at anchor {0, 1} with {110, -110}, sits 110 right of and 110 below the top left
// corner.
Button& AddSignButton(UiKit& kit, Transform& parent, const char* name, Vector2 anchor, Vector2 position,
                      std::shared_ptr<Texture> sign, std::function<void()> onClick) {
  return kit.AddButton(parent, {.name = name,
                                .anchor = anchor,
                                .position = position,
                                .size = {190, 190},
                                .icon = std::move(sign),
                                .colour = kWhite,
                                .onClick = std::move(onClick)});
}

}  // namespace

// Only the three labels are returned, since their text can change later; the sign buttons need no
// further wiring.
ArHudParts AddArHud(UiKit& kit, Transform& canvas, ARGameController& game, GameController& flow) {
  ArHudParts hud;
  Transform& group = kit.AddGroup(canvas, "HUD").transform();
  hud.score = &kit.AddLabel(group, {.name = "ScoreTXT",
                                    .anchor = {0.5f, 1},
                                    .position = {0, -100},
                                    .size = {400, 130},
                                    .text = "0",
                                    .fontSize = 96,
                                    .overScene = true});
  // One box holds icon and count, so they move together: the icon hangs from its left edge, the
  // count from its right.
  GameObject& bombs = kit.AddElement(group, "Bombs", {1, 1}, {-150, -100}, {220, 110});
  auto& bombIcon = kit.AddElement(bombs.transform(), "Icon", {0, 0.5f}, {50, 0}, {90, 90}).AddComponent<Image>();
  bombIcon.sprite = ArPictures::Bombs();
  // A picture only: as no raycast target it leaves taps to whatever lies behind it.
  bombIcon.raycastTarget = false;
  hud.bombs = &kit.AddLabel(bombs.transform(),
                            {.name = "BombText", .anchor = {1, 0.5f}, .size = {110, 100}, .text = "0", .fontSize = 70});
  // Under the turn button in the corner, which a long status would reach.
  hud.status = &kit.AddLabel(group, {.name = "ArStatusText",
                                     .anchor = {0.5f, 0.7f},
                                     .size = {1000, 140},
                                     .key = TextKey::kArMarkerNotFound,
                                     .fontSize = 64,
                                     .color = {1, 0.85f, 0.25f, 1}});
  AddSignButton(kit, group, "BackButton", {0, 1}, {110, -110}, ArPictures::BackSign(),
                [&flow] { flow.ClickBackButton(); });
  AddSignButton(kit, group, "TurnButton", {1, 1}, {-120, -260}, ArPictures::TurnSign(),
                [&game] { game.SwitchOrientation(); });
  AddSignButton(kit, group, "LaneButton", {0, 0}, {150, 170}, ArPictures::LaneSign(),
                [&game] { game.SwitchCharacterPosition(); });
  AddSignButton(kit, group, "BombButton", {1, 0}, {-150, 170}, ArPictures::BombSign(), [&game] { game.spawnBomb(); });
  return hud;
}

ArStartParts AddArStart(UiKit& kit, Transform& canvas, ARGameController& game) {
  ArStartParts parts;
  Button& start = kit.AddButton(canvas, {.name = "BtnGameSTart",
                                         .anchor = {0.5f, 0.24f},
                                         .size = {480, 180},
                                         .caption = TextKey::kArStart,
                                         .colour = {0.95f, 0.55f, 0.1f, 1},
                                         .captionSize = 56,
                                         .onClick = [&game] { game.StartPlay(); }});
  // Gives the button and its caption one shared alpha, so they can fade as a whole.
  start.gameObject().AddComponent<CanvasGroup>();
  // Nothing here shows it again; that is done through the returned startButton.
  start.gameObject().SetActive(false);
  parts.startButton = &start.gameObject();
  AddSimulatedTableNote(kit, canvas, {0.5f, 0.165f});
  // Clear until a count starts: the fade shows each digit.
  parts.counter = &kit.AddLabel(
      canvas, {.name = "Counter", .anchor = {0.5f, 0.55f}, .size = {500, 400}, .fontSize = 260, .color = kClear});
  parts.counterFade = &parts.counter->gameObject().AddComponent<CountDownAR>();
  parts.counterFade->CounterLBL = parts.counter;
  // The fade sits on the label it works on, and stays off until a count begins.
  parts.counterFade->SetEnabled(false);
  return parts;
}

ARFPSChecker& AddArFrameRateWarning(UiKit& kit, Transform& canvas) {
  GameObject& warning = kit.AddElement(canvas, "FPSNotification", {0.5f, 0}, {0, 420}, {1000, 160});
  auto& strip = warning.AddComponent<Image>();
  strip.color = {0.6f, 0.05f, 0.05f, 0.75f};
  strip.raycastTarget = false;
  auto& group = warning.AddComponent<CanvasGroup>();
  // Hidden by alpha and not by SetActive, because the checker sits on this same object and an
  // inactive object gets no updates.
  group.alpha = 0;
  group.interactable = false;
  // While these two stay false the strip takes no taps even when visible, so controls beneath it
  // keep working.
  group.blocksRaycasts = false;
  AddLocalLabel(kit, warning.transform(),
                {.name = "Text", .size = {960, 150}, .key = TextKey::kArLowFrameRate, .fontSize = 40});
  auto& checker = warning.AddComponent<ARFPSChecker>();
  checker.FPSNotification = &group;
  // A child of the canvas and not of the strip, so the strip's zero alpha does not hide it.
  Label& debug = kit.AddLabel(canvas, {.name = "FPSDebug",
                                       .anchor = {0, 1},
                                       .position = {230, -230},
                                       .size = {420, 60},
                                       .fontSize = 38,
                                       .alignment = TextAnchor::kUpperLeft});
  // Only the component is off; the object stays active, so enabling the label through debugLabel
  // is enough to show it.
  debug.SetEnabled(false);
  checker.debugLabel = &debug;
  return checker;
}

GameObject& AddArInstructions(UiKit& kit, Transform& canvas, GameController& flow) {
  GameObject& dialog = AddPagePanel(kit, canvas, {.name = "InstructionsDialog", .background = {0, 0, 0, 0.75f}});
  Transform& d = dialog.transform();
  Label& text = kit.AddLabel(
      d, {.name = "Text", .anchor = {0.5f, 0.6f}, .size = {900, 700}, .key = TextKey::kArInstructions, .fontSize = 52});
  // Given its controller directly, so this text does not depend on GameController::Instance()
  // being set. Should OnEnable run before the pointer is assigned, it changes nothing and the
  // label keeps the text from its own key.
  auto& local = text.gameObject().AddComponent<ARUniCoder>();
  local.key = TextKey::kArInstructions;
  local.controller = &flow;
  AddSimulatedTableNote(kit, d, {0.5f, 0.88f});
  kit.AddButton(d, {.name = "CloseButton", .anchor = {0.5f, 0.3f}, .caption = TextKey::kArGotIt, .onClick = [&flow] {
                      flow.CloseInstructionsDialog();
                    }});
  kit.AddButton(d, {.name = "LinkButton",
                    .anchor = {0.5f, 0.18f},
                    .size = {560, 110},
                    .caption = TextKey::kArMoreAbout,
                    .colour = {0.3f, 0.3f, 0.35f, 1},
                    .captionSize = 40,
                    .onClick = [&flow] { flow.OpenDialogLink(); }});
  return dialog;
}

// SpinButton starts the spinner, which holds pointers to the text, both buttons, the reward panel
// and its animator. These are assigned as each part is built, so all are in place before the first
// tap. Both ways out, SkipButton and the reward's PlayOnButton, end in PlayOn.
ArWheelParts AddArWheel(UiKit& kit, Transform& canvas, GameController& flow) {
  ArWheelParts parts;
  parts.panel = &kit.AddPanel(canvas, {.name = "GameWheelPanel", .background = {0, 0, 0, 0.55f}});
  Transform& p = parts.panel->transform();
  // In the backdrop, under its pointer; its pivot is its centre, which it turns about.
  constexpr float kWheelY = 100;
  GameObject& wheel = kit.AddElement(p, "GameWheel", {0.5f, 0.5f}, {0, kWheelY}, {820, 820});
  auto& picture = wheel.AddComponent<Image>();
  picture.sprite = ArPictures::Wheel();
  picture.raycastTarget = false;
  parts.spinner = &wheel.AddComponent<ARWheel>();
  parts.spinner->gameController = &flow;
  parts.spinner->SetEnabled(false);  // the spin button starts it
  // The object and the component are separate switches: the wheel has to be activated and the
  // spinner enabled before it can turn in view.
  wheel.SetActive(false);
  parts.wheel = &wheel;
  // A sibling of the wheel, so it does not turn with it, and added later, so it is drawn on top.
  // The wheel reaches 410 above its centre; the pointer, centred at 440 and 110 high, starts at
  // 385 and so overlaps the rim by 25.
  auto& pointer = kit.AddElement(p, "Pointer", {0.5f, 0.5f}, {0, kWheelY + 440}, {110, 110}).AddComponent<Image>();
  pointer.sprite = ArPictures::WheelPointer();
  pointer.raycastTarget = false;
  parts.wheelText = &kit.AddLabel(p, {.name = "WheelTXT", .anchor = {0.5f, 0.2f}, .size = {960, 200}, .fontSize = 54});
  parts.spinner->WheelTXT = parts.wheelText;

  // The handler copies the spinner pointer, because parts is a local and a reference to it would
  // dangle after the return.
  Button& spin = kit.AddButton(p, {.name = "SpinButton",
                                   .anchor = {0.5f, 0.12f},
                                   .caption = TextKey::kArSpin,
                                   .colour = {0.95f, 0.55f, 0.1f, 1},
                                   .captionSize = 60,
                                   .onClick = [spinner = parts.spinner] { spinner->SpinWheel(); }});
  parts.spinButton = &spin.gameObject();
  Button& skip = kit.AddButton(
      p, {.name = "SkipButton", .anchor = {0.5f, 0.12f}, .caption = TextKey::kArPlayOn, .onClick = [&flow] {
            flow.PlayOn();
          }});
  // It shares its anchor with SpinButton, so only one of the two should be active at a time.
  skip.gameObject().SetActive(false);
  parts.skipButton = &skip.gameObject();
  parts.spinner->SpinButton = parts.spinButton;
  parts.spinner->SkipButton = parts.skipButton;

  // Hangs from the canvas and not from the wheel panel, so hiding the wheel panel leaves the
  // reward on screen.
  GameObject& reward = kit.AddPanel(canvas, {.name = "RewardPanel", .background = {0.05f, 0.1f, 0.25f, 0.9f}});
  Transform& r = reward.transform();
  AddLocalLabel(
      kit, r, {.name = "Title", .anchor = {0.5f, 0.72f}, .size = {900, 160}, .key = TextKey::kArYouWon, .fontSize = 80});
  auto& image = kit.AddElement(r, "Reward_Image", {0.5f, 0.52f}, {0, 0}, {360, 360}).AddComponent<Image>();
  image.raycastTarget = false;
  Label& prize = kit.AddLabel(
      r,
      {.name = "RewardTXT", .anchor = {0.5f, 0.36f}, .size = {900, 160}, .fontSize = 90, .color = {1, 0.85f, 0.25f, 1}});
  // Chooses the font alone; the prize text is written by whoever holds the label. With isAward
  // set, a data prize uses the English font whatever the player's language.
  auto& font = prize.gameObject().AddComponent<ARInGameFontChanger>();
  font.gameController = &flow;
  font.isAward = true;
  // Gets both pictures up front; which one suits the prize is not decided here.
  auto& enable = reward.AddComponent<ARVexaWheelEnable>();
  enable.RewardTXT = &prize;
  enable.Reward_Image = &image;
  enable.RewardSprite = ArPictures::DataPack();
  enable.BombSprite = ArPictures::Bombs();
  auto& animation = reward.AddComponent<Animator>();
  // Code that plays these states must use the same two names.
  animation.AddState("idle");
  animation.AddState("reward");
  kit.AddButton(
      r, {.name = "PlayOnButton", .anchor = {0.5f, 0.18f}, .caption = TextKey::kArPlayOn, .onClick = [&flow, &reward] {
            // Switching the panel off matters beyond hiding it: the title and prize font are
            // refreshed in OnEnable, which runs again only if the panel was inactive before the
            // next prize.
            reward.SetActive(false);
            flow.PlayOn();
          }});
  parts.rewardPanel = &reward;
  parts.spinner->RewardPanel = &reward;
  parts.spinner->RewardAni = &animation;
  return parts;
}

// The title is set again in the player's language each time the panel is shown. The two buttons
// name no anchor, so their heights of 60 and -120 count from the kit's default one and keep them
// 180 apart.
GameObject& AddArGameOver(UiKit& kit, Transform& canvas, GameController& flow) {
  GameObject& panel = kit.AddPanel(canvas, {.name = "GameOverPanel", .background = {0, 0, 0, 0.7f}});
  Transform& p = panel.transform();
  AddLocalLabel(
      kit, p,
      {.name = "Title", .anchor = {0.5f, 0.78f}, .size = {900, 160}, .key = TextKey::kGameOver, .fontSize = 100});
  kit.AddButton(p, {.name = "ReplayButton", .position = {0, 60}, .caption = TextKey::kReplay, .onClick = [&flow] {
                      flow.Click_Relpay();
                    }});
  kit.AddButton(p, {.name = "HomeButton", .position = {0, -120}, .caption = TextKey::kHome, .onClick = [&flow] {
                      flow.Click_MainMenu();
                    }});
  return panel;
}

}  // namespace brisko
