/*
 * Builds the shooter scene and ties its parts together. The sound player and the controller come
 * first, then the playfield, then the interface, whose buttons call the controller and whose start
 * button also drives the field's hatches. The builders hand back plain pointers to what they made,
 * and BuildArShooterScene copies these into the controller's fields. After that the controller
 * works the energy bar, the counter and the game over panel through those pointers alone.
 */
#include "game/ar/shooter/scene/ArShooterScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ar/shooter/AR_Counter_2.h"
#include "game/ar/shooter/AR_Obstacle.h"
#include "game/ar/shooter/TriGameController.h"
#include "game/ar/shooter/scene/ShooterField.h"
#include "game/common/kit/Icons.h"
#include "game/common/kit/SimulatedTableNote.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/kit/SoundPlayer.h"
#include "game/common/kit/UiKit.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/texts/FontSet.h"

namespace brisko {

namespace {

// The parts of the interface that the controller needs later; AddInterface fills in all three
// before it returns.
struct ShooterInterface {
  Image* energy = nullptr;
  AR_Counter_2* counter = nullptr;
  GameObject* gameOver = nullptr;
};

// Back to front. The start button shows while the game stands still, the
// pause button while it plays.
ShooterInterface AddInterface(Scene& scene, TriGameController& game, const ShooterField& field) {
  UiKit kit(scene, FontSet::Game());
  Transform& canvas = kit.AddCanvas();
  ShooterInterface ui;
  // At the foot of the screen, under the start button: the hatches the
  // objects fall from are at the top of the picture, in a landscape window
  // right under the top edge.
  kit.AddLabel(canvas, {.name = "EnergyLBL",
                        .anchor = {0.5f, 0},
                        .position = {0, 100},
                        .size = {560, 64},
                        .key = TextKey::kArEnergy,
                        .fontSize = 40,
                        .overScene = true});
  GameObject& back = kit.AddElement(canvas, "EnergyBack", {0.5f, 0}, {0, 40}, {500, 50});
  auto& backImage = back.AddComponent<Image>();
  backImage.color = {0, 0, 0, 0.5f};
  // No raycast target, so a tap here is not taken for a press on the interface and can still be a
  // shot.
  backImage.raycastTarget = false;
  // Centred in the dark back, the bar of 480 by 34 leaves a rim of 10 at the sides and 8 above and
  // below. TriGameController sets its fill.
  ui.energy = &kit.AddBar(back.transform(), {.name = "EnergyValImage",
                                             .anchor = {0.5f, 0.5f},
                                             .size = {480, 34},
                                             .colour = {0.3f, 0.95f, 0.4f, 1},
                                             .shown = true});
  GameObject& strip = kit.AddElement(canvas, "HowToStrip", {0.5f, 0}, {0, 420}, {1080, 130});
  auto& stripImage = strip.AddComponent<Image>();
  stripImage.color = {0, 0, 0, 0.55f};
  // The strip is wide and lies over the scene, so it too must let taps through.
  stripImage.raycastTarget = false;
  kit.AddLabel(strip.transform(),
               {.name = "HowTo", .size = {1020, 120}, .key = TextKey::kArShooterHowTo, .fontSize = 42});

  // No text key, as the digits belong to the counter, and a clear colour, so nothing shows before
  // a count.
  Label& digits = kit.AddLabel(
      canvas, {.name = "Counter", .anchor = {0.5f, 0.55f}, .size = {500, 400}, .fontSize = 260, .color = kClear});
  ui.counter = &digits.gameObject().AddComponent<AR_Counter_2>();
  ui.counter->CounterLBL = &digits;
  // Counter and controller point at each other: StartCounter calls the counter, and the counter
  // reaches the game through this pointer.
  ui.counter->inputManager = &game;
  ui.counter->SetEnabled(false);

  Button& pause = kit.AddButton(canvas, {.name = "PauseButton",
                                         .anchor = {1, 1},
                                         .position = {-110, -110},
                                         .size = {140, 140},
                                         .icon = Icons::Pause(),
                                         .colour = kWhite});
  // Hidden at first, since the game stands still until a start; the two listeners below keep just
  // one of the two buttons on show.
  pause.gameObject().SetActive(false);
  Button& start = kit.AddButton(canvas, {.name = "StartButton",
                                         .anchor = {0.5f, 0},
                                         .position = {0, 230},
                                         .size = {480, 180},
                                         .caption = TextKey::kArShooterStart,
                                         .colour = {0.95f, 0.55f, 0.1f, 1},
                                         .captionSize = 56});
  GameObject* startObject = &start.gameObject();
  GameObject* pauseObject = &pause.gameObject();
  GameObject* howTo = &strip;
  // A copy of the array, as the listener outlives the ShooterField it came from, which is a local
  // of BuildArShooterScene. The hatches themselves belong to the scene.
  const auto hatches = field.hatches;
  // The how-to is read before a start; in play it would hide what falls.
  start.onClick.AddListener([&game, startObject, pauseObject, howTo, hatches] {
    startObject->SetActive(false);
    pauseObject->SetActive(true);
    howTo->SetActive(false);
    // Runs at every start, also after a pause. The pointers are not tested, so AddShooterField has
    // to fill all four.
    for (AR_Obstacle* hatch : hatches) hatch->SpawnOB();
    game.StartCounter();
  });
  // Undoes the start button's switches, so the player can read the how-to again and start once
  // more.
  pause.onClick.AddListener([&game, startObject, pauseObject, howTo] {
    game.PauseGame();
    pauseObject->SetActive(false);
    startObject->SetActive(true);
    howTo->SetActive(true);
  });
  kit.AddButton(canvas, {.name = "BackButton",
                         .anchor = {0, 1},
                         .position = {110, -110},
                         .size = {160, 120},
                         .caption = TextKey::kHome,
                         .captionSize = 36,
                         .onClick = [&game] { game.MainMenu(); }});
  AddSimulatedTableNote(kit, canvas, {0.5f, 0.04f});

  // Added last, so it is drawn over the rest of the interface when SetEnergyValue shows it.
  ui.gameOver = &kit.AddPanel(canvas, {.name = "GameOverPanel", .background = {0, 0, 0, 0.7f}});
  Transform& p = ui.gameOver->transform();
  kit.AddLabel(
      p, {.name = "Title", .anchor = {0.5f, 0.78f}, .size = {900, 160}, .key = TextKey::kGameOver, .fontSize = 100});
  // A replay loads the whole scene again instead of resetting fields: the controller built then
  // starts with full energy and mGameOver false.
  kit.AddButton(p, {.name = "ReplayButton", .position = {0, 60}, .caption = TextKey::kReplay, .onClick = [&game] {
                      game.Replay();
                    }});
  kit.AddButton(p, {.name = "HomeButton", .position = {0, -120}, .caption = TextKey::kHome, .onClick = [&game] {
                      game.MainMenu();
                    }});
  return ui;
}

}  // namespace

// The order follows what each step needs: the fallers keep a pointer to the controller, and the
// start button needs the field's hatches. Cam has to be set by the time the controller's Awake
// runs, because it is required there.
void BuildArShooterScene(Scene& scene) {
  AudioManager& audio = AddSoundPlayer(scene, SoundBank::Shared(), SceneMusic::kShooter);
  auto& game = scene.CreateObject("TriGameController").AddComponent<TriGameController>();
  const ShooterField field = AddShooterField(scene, game);
  const ShooterInterface ui = AddInterface(scene, game, field);
  game.GameOverPanel = ui.gameOver;
  game.EnergyValImage = ui.energy;
  game.audioManager = &audio;
  game.Counter_2 = ui.counter;
  game.SpawnParticleSystem = field.warning;
  game.ParticleAry = field.effects;
  game.mFallerAry = field.fallers;
  game.Cam = field.camera;
  // SetEnergyValue multiplies by 0.01 for the fill, so 75 shows as 0.75; another starting value
  // needs another factor there.
  game.EnergyVAl = 100;  // the bar is full at 100
}

// Replay reaches BuildArShooterScene through this index, so both must use kArShooter.
void RegisterArShooterScene(SceneManager& scenes) {
  scenes.Register(ToInt(SceneIndex::kArShooter), "ARShooter", BuildArShooterScene);
}

}  // namespace brisko
