/*
 * Builds the AR marker scene and registers it with the scene manager. Build first makes the sound
 * player, the spawn templates and the two controllers, then the board and the panels, whose
 * builders take references to those controllers. The parts come back in small structs of pointers,
 * which WireGame and WireFlow copy into the controllers at the end. A new part that a controller
 * needs gets its line in one of those two functions.
 */
#include "game/ar/marker/scene/ArMarkerScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARFPSChecker.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/ARWheel.h"
#include "game/ar/marker/EnvManager.h"
#include "game/ar/marker/GameController.h"
#include "game/ar/marker/scene/ArBoard.h"
#include "game/ar/marker/scene/ArMarkerInterface.h"
#include "game/ar/marker/scene/ArMarkerTuning.h"
#include "game/ar/marker/scene/ArTemplates.h"
#include "game/common/kit/ServicePanels.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/kit/SoundPlayer.h"
#include "game/common/kit/UiKit.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/texts/FontSet.h"

namespace brisko {

namespace {

// What the panel builders return, held until the controllers are wired. The pointers own nothing.
struct ArMarkerInterface {
  ArHudParts hud;
  ArStartParts start;
  GameObject* instructions = nullptr;
  ArWheelParts wheel;
  GameObject* gameOver = nullptr;
  ServicePanelParts service;
};

// Back to front: a later panel draws over an earlier one.
ArMarkerInterface AddInterface(Scene& scene, ARGameController& game, GameController& flow) {
  UiKit kit(scene, FontSet::Game());
  Transform& canvas = kit.AddCanvas();
  ArMarkerInterface ui;
  ui.hud = AddArHud(kit, canvas, game, flow);
  ui.start = AddArStart(kit, canvas, game);
  // The returned checker is not kept, as neither controller is wired to it.
  AddArFrameRateWarning(kit, canvas);
  ui.instructions = &AddArInstructions(kit, canvas, flow);
  ui.wheel = AddArWheel(kit, canvas, flow);
  ui.gameOver = &AddArGameOver(kit, canvas, flow);
  // The only call that shows an error is the start of play: closing it
  // leaves the scene, which the loading cover hides until a start succeeds.
  ui.service = AddServicePanels(
      kit, canvas, {.onRetry = [&flow] { flow.RefreshService(); }, .onClose = [&flow] { flow.MainMenu(); }});
  ui.service.loadingPanel->SetActive(true);
  return ui;
}

void WireGame(ARGameController& game, const ArBoard& board, const ArTemplates& templates, const ArMarkerInterface& ui,
              AudioManager& audio, GameController& flow) {
  game.environment1 = board.environment1;
  game.environment2 = board.environment2;
  // Both points are in ground holder units: 3 and -3, which is 6 scene units either side of the
  // middle at the holder's 2 scene units to a unit.
  game.swtichPointFromX = ar_marker_tuning::kGroundSpacing;
  game.swtichPointToX = -ar_marker_tuning::kGroundSpacing;
  game.CharacterRoot = board.characterRoot;
  game.PositionLeft = board.positionLeft;
  game.PositionRight = board.positionRight;
  game.ObstacleLeft = board.obstacleLeft;
  game.ObstacleRight = board.obstacleRight;
  game.SpawnParent = board.spawnParent;
  game.ATMSpawner = board.atmSpawner;
  game.mainGame = board.mainGame;
  game.CharacterAry = board.characters;
  // From here to the diamond the pointers lead to templates under an inactive holder, which are
  // there to be copied.
  game.bomb = templates.thrownBomb;
  game.Obstacles = templates.obstacles;
  game.ATM = templates.atm;
  game.BombPickup = templates.bombPickup;
  game.Diamond = templates.diamond;
  game.counter = ui.start.counter;
  game.counterFade = ui.start.counterFade;
  game.scoreTxt = ui.hud.score;
  game.BombText = ui.hud.bombs;
  game.BtnGameSTart = ui.start.startButton;
  game.ARHandler = board.tracking;
  game.audiomanager = &audio;
  game.gameController = &flow;
}

void WireFlow(GameController& flow, ARGameController& game, const ArBoard& board, const ArMarkerInterface& ui,
              AudioManager& audio, const GameSettings* settings) {
  flow.audiomanager = &audio;
  flow.arController = &game;
  flow.InstructionsDialog = ui.instructions;
  flow.ArStatusText = ui.hud.status;
  flow.SpinButton = ui.wheel.spinButton;
  flow.GameWheel = ui.wheel.wheel;
  flow.GameWheelPanel = ui.wheel.panel;
  flow.arCamera = board.arCamera;
  flow.GameOverPanel = ui.gameOver;
  WireServicePanels(flow, ui.service);
  // May be null, which means offline play.
  flow.settings = settings;
  const FontSet& fonts = FontSet::Game();
  flow.SinhalaFont = fonts.SinhalaFont;
  flow.EnglishFont = fonts.EnglishFont;
  flow.TamilFont = fonts.TamilFont;
}

void Build(Scene& scene, const GameSettings* settings) {
  SetUpArMarkerLayers();
  AudioManager& audio = AddSoundPlayer(scene, SoundBank::Shared(), SceneMusic::kMarker);
  const ArTemplates templates = AddArTemplates(scene);
  auto& game = scene.CreateObject("ARGameController").AddComponent<ARGameController>();
  auto& flow = scene.CreateObject("GameController").AddComponent<GameController>();
  const ArBoard board = AddArBoard(scene, game);
  // AddArBoard is given only the game controller, so the side road gets its link to the flow
  // controller here.
  board.sideRoad->gameController = &flow;
  const ArMarkerInterface ui = AddInterface(scene, game, flow);
  WireGame(game, board, templates, ui, audio, flow);
  WireFlow(flow, game, board, ui, audio, settings);
}

}  // namespace

SceneManager::Builder ArMarkerSceneBuilder(const GameSettings* settings) {
  // The lambda keeps the pointer, not a copy of the settings, and the flow controller is later
  // given the same pointer. The settings therefore have to outlive both the builder and the scenes
  // it builds.
  return [settings](Scene& scene) { Build(scene, settings); };
}

void RegisterArMarkerScene(SceneManager& scenes, const GameSettings* settings) {
  scenes.Register(ToInt(SceneIndex::kArMarkerGame), "ARMarkerGame", ArMarkerSceneBuilder(settings));
}

}  // namespace brisko
