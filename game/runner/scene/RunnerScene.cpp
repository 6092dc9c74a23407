/*
 * Assembles the playable run in one pass and registers that builder with the scene manager. Build
 * sets the collision layers and materials first, then makes the runner rig, track, landscape,
 * input and interface, each step taking references to what earlier steps made. Parts that need
 * each other are joined afterwards: WireControls and WireRunner hand over the finished pointers
 * once both sides exist. Settings travel through as a pointer that may be null, and a null pointer
 * or an empty URL_TXT gives a scene with no service client.
 */
#include "game/runner/scene/RunnerScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/kit/ServicePanels.h"
#include "game/common/kit/ShareNotice.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/kit/SoundPlayer.h"
#include "game/common/kit/UiKit.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/TextTable.h"
#include "game/common/ui_effects/ButtonEffect.h"
#include "game/runner/CurveDrawer.h"
#include "game/runner/LerpMover.h"
#include "game/runner/TrackAssetManager.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/InGameSettingsEnable.h"
#include "game/runner/controls/InGameTexts.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/runner/int_.h"
#include "game/runner/scene/RevivePanels.h"
#include "game/runner/scene/RunnerInterface.h"
#include "game/runner/scene/RunnerLandscape.h"
#include "game/runner/scene/RunnerLoop.h"
#include "game/runner/scene/RunnerMaterials.h"
#include "game/runner/scene/RunnerRig.h"
#include "game/runner/scene/RunnerScenery.h"
#include "game/runner/scene/RunnerTrack.h"
#include "game/runner/scene/RunnerTuning.h"
#include "game/runner/scene/RunnerWheel.h"
#include "game/runner/scene/SightCulling.h"

namespace brisko {

namespace rt = runner_tuning;

namespace {

// Which layers meet: the runner meets obstacles only while unprotected; both
// runner layers meet coins and pickups; the magnet's volume meets coins only.
void SetUpLayers() {
  const int layers[] = {rt::kLayerProtected, rt::kLayerObstacle, rt::kLayerRunner,
                        rt::kLayerCoin,      rt::kLayerMagnet,   rt::kLayerPickup};
  // Clears the pairs of these six layers with all 32 layers, so the calls below list only what
  // does meet. The order matters: run after them, this loop would switch those pairs off again.
  // The table belongs to Physics and not to the scene, and starting from a cleared state gives the
  // same result however often the scene is built.
  for (int a : layers) {
    for (int b = 0; b < 32; ++b) Physics::IgnoreLayerCollision(a, b, true);
  }
  Physics::IgnoreLayerCollision(rt::kLayerRunner, rt::kLayerObstacle, false);
  // Coins and pickups work the same on both runner layers, so protection changes only the obstacle
  // pair, which the loop above left off for kLayerProtected.
  for (int runner : {rt::kLayerRunner, rt::kLayerProtected}) {
    Physics::IgnoreLayerCollision(runner, rt::kLayerCoin, false);
    Physics::IgnoreLayerCollision(runner, rt::kLayerPickup, false);
  }
  Physics::IgnoreLayerCollision(rt::kLayerMagnet, rt::kLayerCoin, false);
}

// The scene-wide holders: the obstacle-hit holder and the track's settings.
TrackAssetManager& AddSceneHolders(Scene& scene) {
  GameObject& holders = scene.CreateObject("SceneSettings");
  holders.AddComponent<int_>();
  auto& assets = holders.AddComponent<TrackAssetManager>();
  assets.isStaticObs = false;
  return assets;
}

// Everything the interface hands to the controls and the runner.
struct RunnerInterface {
  // The pointers stay null until AddInterface fills them, and the wiring functions dereference
  // several without a check, so a panel left out there must be taken out of the wiring too.
  HudParts hud;
  CountDown* countDown = nullptr;
  Goal* goal = nullptr;
  GameObject* tutorial = nullptr;
  PausePanelParts pause;
  GameObject* gameOver = nullptr;
  ReviveMeansParts reviveMeans;
  RevivePanelParts revive;
  RevivePaymentParts payments;
  WheelParts wheel;
  ServicePanelParts service;
};

// The interface, back to front: a later panel draws over an earlier one.
RunnerInterface AddInterface(Scene& scene, InputManager& input, LerpMover& lerp, AudioManager& audio) {
  UiKit kit(scene, FontSet::Game());
  // A fixed text is written again in the player's language whenever it is
  // shown; one with placeholders is the runner code's to fill.
  kit.OnKeyedLabel([](Label& label, TextKey key) {
    // The English row decides for every language: a text such as "Score {0}" gets no
    // InGameUniCoder, as rewriting it on show would put the raw placeholder back over the value
    // filled in.
    if (std::string_view(TextRowOf(key).english).find('{') != std::string_view::npos) return;
    auto& text = label.gameObject().AddComponent<InGameUniCoder>();
    text.key = key;
    text.label = &label;
  });
  Transform& canvas = kit.AddCanvas();
  RunnerInterface ui;
  // Besides the drawing order, these calls depend on each other: the pause panel takes the HUD's
  // pause button, the countdown and the tutorial, and the wheel takes the countdown and the HUD's
  // coins. Moving one of those below its user would dereference a null pointer.
  ui.hud = AddHud(kit, canvas);
  ui.countDown = &AddCountDown(kit, canvas, input);
  ui.goal = &AddNotification(kit, canvas, audio);
  ui.tutorial = &AddTutorial(kit, canvas, lerp);
  ui.pause = AddPausePanel(kit, canvas, *ui.hud.pauseButton, input, audio, *ui.countDown, *ui.tutorial);
  ui.gameOver = &AddGameOverPanel(kit, canvas, input);
  ui.reviveMeans = AddReviveMeans(kit, *ui.gameOver, input);
  ui.revive = AddRevivePanel(kit, canvas, input);
  AddStoredLifeButton(kit, *ui.revive.panel, input);
  ui.payments = AddRevivePayments(kit, canvas, input);
  ui.wheel = AddWheel(kit, canvas, input, *ui.countDown, audio, *ui.hud.coins);
  // A start that failed leaves nothing to play: closing its error goes back to the menu.
  ui.service = AddServicePanels(kit, canvas,
                                {.onRetry = [&input] { input.RefreshService(); },
                                 .onClose =
                                     [&input] {
                                       // Both conditions are needed: closing the error of another
                                       // service, or of a start after the first, leaves the player
                                       // in this scene.
                                       if (input.firstStart() &&
                                           input.serviceOnShow() == InputManager::ServiceNames::StartService) {
                                         LoadScene(SceneIndex::kMainMenu);
                                       }
                                     }});
  AddShareNotice(kit, canvas);
  return ui;
}

void WireControls(InputManager& input, LerpMover& lerp, AudioManager& audio, const RunnerInterface& ui) {
  // The same livesLeft label fills both RevivePointsTxt and ReveivTxt, so the two fields write to
  // one text. The share and replay buttons are looked up by object name under the game-over panel
  // and dereferenced at once, so renaming either object there breaks this call.
  input.Wire({
      .Lerp = &lerp,
      .audioManager = &audio,
      .CoinLBL = ui.hud.coins,
      .pauseButton = ui.hud.pauseEffect,
      .SFX_BT = ui.pause.sound,
      .MUSIC_BT = ui.pause.music,
      .RevivePanel = ui.revive.panel,
      .RevivePointsTxt = ui.revive.livesLeft,
      .ReveivTxt = ui.revive.livesLeft,
      .PackageButton = ui.reviveMeans.dataPackButton->GetComponent<Button>(),
      .ScratchCardButton = ui.reviveMeans.scratchCardButton->GetComponent<Button>(),
      .PanelDrawpointDialog = ui.payments.drawPointDialog,
      .PanelEnterPackDialog = ui.payments.packDialog,
      .PanelEnterPinDialog = ui.payments.pinDialog,
      .reviveCoutShowTxt = ui.payments.purchaseMessage,
      .reviveLBL = ui.payments.notice,
      .ShareButtonOB = &ui.gameOver->transform().Find("ShareButton")->gameObject(),
      .RunButtonOB = &ui.gameOver->transform().Find("ReplayButton")->gameObject(),
  });
  input.GoalTxt = ui.goal;
  input.countDown = ui.countDown;
  auto& settingsShown = ui.pause.panel->AddComponent<InGameSettingsEnable>();
  settingsShown.ToggleAry = {ui.pause.sound, ui.pause.music};
  WireServicePanels(input, ui.service);
}

void WireRunner(LerpMover& lerp, const RunnerRig& rig, const RunnerTrack& track, const RunnerMaterials& m,
                TextureAnimator& look, AudioManager& audio, InputManager& input, const RunnerInterface& ui,
                const GameSettings* settings) {
  // Everything here is a pointer or handle to something already built, so this must run after the
  // track and the interface. `settings` is passed on as it came and may be null.
  lerp.Wire({
      .V = rig.follower,
      .RunnerRoot = rig.frame,
      .RunnerT = rig.runner,
      .ShadowT = rig.shadow,
      .mCamT = rig.camera,
      .RunnerCollider = rig.runnerVolume,
      .MagnetRoot = rig.magnetRoot,
      .HitParticle = rig.hitParticle,
      .PathAryPaches = track.pieces,
      .EnvObs = track.chunks,
      .ObsList = track.obstacles,
      .MagnetT = track.magnet,
      .ShieldT = track.shield,
      .BoostT = track.boost,
      .ATM_T = track.cashMachine,
      .Gate = track.gate,
      .PowerBarMagnet = ui.hud.magnetBar,
      .PowerBarBoost = ui.hud.boostBar,
      .PowerBarShield = ui.hud.shieldBar,
      .ScoreTXT = ui.hud.score,
      .CoinTXT = ui.hud.coins,
      .PauseButtonEffect = ui.hud.pauseEffect,
      .GoalTxt = ui.goal,
      .GameOverPanel = ui.gameOver,
      .GameOverPanelRevive = ui.revive.panel,
      .TutorialPrompt = ui.tutorial,
      .GameWheel = ui.wheel.wheel,
      .WheelPanel = ui.wheel.panel,
      .inputManager = &input,
      .audioManager = &audio,
      .wheelKeyHandler = ui.wheel.keyHandler,
      .textureAnimator = &look,
      .settings = settings,
      .ShieldMaterial = m.character.shield,
      .RunningSurfaceMat = m.track,
      .fonts = FontSet::Game(),
  });
  lerp.Vel = rt::kVel;
  lerp.MAX_VEL = rt::kMaxVel;
  // The controls enable the runner when the countdown ends.
  lerp.SetEnabled(false);
}

void Build(Scene& scene, const GameSettings* settings) {
  SetUpLayers();
  const RunnerMaterials m = RunnerMaterials::Make();
  const ArcPath quarter(RunnerLoop::FirstQuarter());

  TrackAssetManager& assets = AddSceneHolders(scene);
  AudioManager& audio = AddSoundPlayer(scene, SoundBank::Shared(), SceneMusic::kRunner);
  // Objects wake in the order they are made: the loop's maker comes before the runner.
  GameObject& curveObject = scene.CreateObject("CurveDrawer");
  // The rig is filled in three steps. This one makes the follower, frame, runner and camera, while
  // `chosen`, `wings`, `headGlow` and `pickupFlash` are still empty.
  RunnerRig rig = AddRunnerRig(scene, m);
  // Adds the characters under rig.runner and sets rig.chosen to the one matching
  // ScoreManager::CharacterID.
  CurveDrawer& curve = AddCurveDrawer(scene, curveObject, rig, m);
  // Has to follow AddCurveDrawer: with rig.chosen still empty, the wings would hang on the runner
  // instead of the character's back, and no pose would carry the head glow.
  AddCharacterEffects(scene, rig, m);
  auto& sight = scene.CreateObject("SightCulling").AddComponent<SightCulling>();
  sight.runnerFrame = rig.frame;
  sight.eye = rig.camera;
  // Dereferences rig.pickupFlash, which is null until AddCharacterEffects has run.
  const RunnerTrack track =
      AddRunnerTrack(scene, m, quarter, assets, *rig.lerp, *rig.follower, *rig.runner, *rig.pickupFlash, sight);
  TextureAnimator& look = AddRunnerLandscape(scene, m, rig);

  // Made before the interface because the panels' callbacks keep a reference to it.
  auto& input = scene.CreateObject("InputManager").AddComponent<InputManager>();
  // The game's service, unless it plays offline (no settings, or no service base).
  if (settings != nullptr && !settings->URL_TXT.empty()) {
    // Sits on the same object as the InputManager, so the two share a lifetime. Offline,
    // runService is left unassigned.
    auto& client = input.gameObject().AddComponent<RunServiceClient>();
    client.URL_TXT = settings->URL_TXT;
    client.signing = SigningTextsOf(*settings);
    input.runService = &client;
  }
  const RunnerInterface ui = AddInterface(scene, input, *rig.lerp, audio);
  // The curve was made long before the interface, so its two interface pointers can only be set
  // here.
  curve.MultiplierTXT = ui.hud.multiplier;
  curve.TutorialObject = ui.tutorial;

  WireControls(input, *rig.lerp, audio, ui);
  WireRunner(*rig.lerp, rig, track, m, look, audio, input, ui, settings);
  // Last, so what the rules step is made in the order it always was.
  look.Landscapes = RunnerScenery::Build(scene, m, sight);
}

}  // namespace

void BuildRunnerScene(Scene& scene) { Build(scene, nullptr); }

SceneManager::Builder RunnerSceneBuilder(const GameSettings* settings) {
  // Captures the pointer and not a copy, so each build reads the settings as they are at that
  // moment.
  return [settings](Scene& scene) { Build(scene, settings); };
}

void RegisterRunnerScene(SceneManager& scenes, const GameSettings* settings) {
  scenes.Register(ToInt(SceneIndex::kRunner), "Runner", RunnerSceneBuilder(settings));
}

}  // namespace brisko
