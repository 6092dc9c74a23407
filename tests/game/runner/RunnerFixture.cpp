/*
 * Builds a small runner scene in code, with plain objects standing where the game has its track,
 * pickups and HUD, and steps it on request. The constructor resets global state, creates the
 * objects, wires the LerpMover and the InputManager to them and to each other, and finishes
 * loading last. Tests then drive time through Step, which keeps one fixed step to each frame. The
 * destructor takes the scene down before it restores the global time and physics settings.
 */
#include "RunnerFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/runner/LerpMover.h"
#include "game/runner/PathPatch.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/int_.h"

namespace brisko {

// These values are global and outlive a scene, so a test would otherwise start with whatever the
// previous one left. It builds no scene itself, which lets tests that load the real runner scene
// call it too. Anything a test wants to differ must be set after this call.
void ResetGameStateForTest(bool review) {
  InstallGamePrefs(nullptr);
  Time::Reset();
  Physics::ResetLayerMatrix();
  ScoreManager::SetCoinCount(0);
  ScoreManager::SetDistance(0);
  ScoreManager::SetRemainingCoinCount(0);
  ScoreManager::SetMultiplyVal(1);
  ScoreManager::SetShieldVal(1);
  ScoreManager::SetMagnetVal(1);
  ScoreManager::SetBoostVal(1);
  ScoreManager::SetDrawPointReviveCount(0);
  ScoreManager::SetDataPackReviveCount(0);
  ScoreManager::SetScractchCardReviveCount(0);
  ScoreManager::LanID = 1;
  ScoreManager::SFX_OFF = false;
  ScoreManager::MUSIC_OFF = false;
  ScoreManager::DailyChallengeID = -1;
  ScoreManager::DailyChallengeAmount = 0;
  ScoreManager::tuteOn = false;
  ScoreManager::isReview = review;
}

// Returns a closed loop of 113 points. The last one is a step short of the first and does not
// repeat it, so code that walks the points has to wrap round by itself.
std::vector<Vector2> RunnerFixture::LoopPoints() {
  // Starts at the left end heading up, like the game's loop.
  std::vector<Vector2> points;
  constexpr int kCount = 113;
  for (int i = 0; i < kCount; ++i) {
    // Spreads the points evenly over one full turn. Point 0 has angle 0 and lies at (-100 + 8, 0)
    // = (-92, 0); the far end, at half a turn, comes near (108, 0). The second cosine makes the
    // bends differ between the two ends.
    const float a = 6.2831853f * static_cast<float>(i) / kCount;
    points.emplace_back(-100.0f * std::cos(a) + 8.0f * std::cos(2 * a), 60.0f * std::sin(a));
  }
  return points;
}

// Order matters here: global state first, then the objects, then the wiring that points at them,
// and FinishLoad at the end. The objects belong to the scene; the fixture keeps plain pointers to
// them for the tests.
RunnerFixture::RunnerFixture(RunnerFixtureOptions options) {
  ResetGameStateForTest(options.review);
  Random::InitState(options.seed);
  // Has to follow the reset above, which also resets the layer matrix. With this pair ignored, a
  // runner on the protected layer passes through obstacles.
  Physics::IgnoreLayerCollision(LerpMover::kLayerProtected, kObstacleLayer);
  // Fixed affixes let a test work out the expected save hashes from the same settings object that
  // the LerpMover is given below.
  settings.SaveHashPrefix = "test-prefix";
  settings.SaveHashSuffix = "test-suffix";
  scene = std::make_unique<Scene>(2, "runner-test");
  Scene& s = *scene;

  GameObject& holderObject = s.CreateObject("Holder");
  holder = &holderObject.AddComponent<int_>();

  GameObject& inputObject = s.CreateObject("Input");
  input = &inputObject.AddComponent<InputManager>();
  // In review mode the input manager is given no run service.
  if (!options.review) input->runService = &service;

  // The follower carries the frame, and the frame carries the character, shadow and camera. Moving
  // the follower therefore moves them all, while lanes and jumps show up in the character's local
  // position.
  follower = &s.CreateObject("Follower").transform();
  frame = &s.CreateObject("Frame", follower).transform();
  GameObject& characterObject = s.CreateObject("Character", frame);
  character = &characterObject.transform();
  characterObject.SetTag("R");
  characterObject.SetLayer(LerpMover::kLayerNormal);
  runnerVolume = &characterObject.AddComponent<Collider>();
  runnerVolume->size = Vector3(1, 1, 1);
  runnerVolume->moving = true;
  shadow = &s.CreateObject("Shadow", frame).transform();
  camera = &s.CreateObject("Camera", frame).transform();
  camera->SetLocalPosition(Vector3(-6, 0, -4));

  // A sphere of radius 6 that hangs on the character and so travels with it. It starts switched
  // off, which lets a test see a magnet turn it on.
  magnetRoot = &s.CreateObject("Magnet", character);
  magnetRoot->SetLayer(kMagnetLayer);
  Collider& magnetVolume = magnetRoot->AddComponent<Collider>();
  magnetVolume.shape = Collider::Shape::kSphere;
  magnetVolume.radius = 6;
  magnetVolume.moving = true;
  magnetRoot->SetActive(false);

  // Both panels start hidden, so whichever is active after a death was opened by the game code.
  gameOverPanel = &s.CreateObject("GameOverPanel");
  gameOverPanel->SetActive(false);
  revivePanel = &s.CreateObject("RevivePanel");
  revivePanel->SetActive(false);

  for (int i = 0; i < LerpMover::kPatchCount; ++i) {
    GameObject& piece = s.CreateObject("Piece" + std::to_string(i));
    // All pieces start at one spot off the loop; the ID, equal to the position in the list, tells
    // them apart.
    piece.transform().SetPosition(Vector3(-300, 0, 0));
    PathPatch& patch = piece.AddComponent<PathPatch>();
    patch.ID = i;
    pieces.push_back(&patch);
  }
  for (int c = 0; c < LerpMover::kChunkCount; ++c) {
    GameObject& chunk = s.CreateObject("Chunk" + std::to_string(c));
    chunk.transform().SetPosition(Vector3(-500, -500, -500));
    for (int slot = 0; slot < 4; ++slot) {
      GameObject& slotObject = s.CreateObject("Slot" + std::to_string(slot), &chunk.transform());
      // Slots lie 3 apart, with a quarter unit more for each chunk, so slot 3 of chunk 2 is at 10
      // + 9 + 0.5 = 19.5. The x value thus shows which chunk a slot came from.
      slotObject.transform().SetLocalPosition(
          Vector3(10.0f + 3.0f * static_cast<float>(slot) + 0.25f * static_cast<float>(c), 2, 0));
      // Slots on a bend: turned, so a mirrored chunk turns them the other way.
      slotObject.transform().SetLocalEulerAngles(Vector3(0, 0, 15.0f + 10.0f * static_cast<float>(slot)));
      // A and B lie 0.3 to either side of the slot along its own y axis, so they turn with the
      // slot's angle.
      s.CreateObject("A", &slotObject.transform()).transform().SetLocalPosition(Vector3(0, -0.3f, 0));
      s.CreateObject("B", &slotObject.transform()).transform().SetLocalPosition(Vector3(0, 0.3f, 0));
    }
    s.CreateObject("Coins", &chunk.transform());
    chunks.push_back(&chunk.transform());
  }
  // One flat list holds the obstacles of all sets. They have the obstacle layer but no Collider,
  // so they cannot hit the runner; a test that needs contact adds its own volume or calls
  // HitObstacle.
  for (int o = 0; o < LerpMover::kObstacleSets * LerpMover::kObstaclesPerSet; ++o) {
    GameObject& obstacle = s.CreateObject("Obstacle" + std::to_string(o));
    obstacle.SetLayer(kObstacleLayer);
    obstacle.transform().SetPosition(Vector3(-500, -500, -500));
    obstacles.push_back(&obstacle.transform());
  }
  // Makes an empty object parked far from the track. The scene owns it, so the returned pointer
  // stays good after the lambda ends.
  auto pickup = [&s](const char* name) {
    Transform& t = s.CreateObject(name).transform();
    t.SetPosition(Vector3(-1000, -1000, -1000));
    return &t;
  };
  magnetPickup = pickup("MagnetPickup");
  shieldPickup = pickup("ShieldPickup");
  boostPickup = pickup("BoostPickup");
  atmPickup = pickup("AtmPickup");
  gate = pickup("Gate");

  // The display and sound the runner talks to: present, but nothing reads them here.
  audio = &s.CreateObject("Audio").AddComponent<AudioManager>();
  GameObject& hud = s.CreateObject("Hud");
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // try to return a copy.
  auto hudObject = [&s, &hud](const char* name) -> GameObject& { return s.CreateObject(name, &hud.transform()); };
  auto label = [&hudObject](const char* name) { return &hudObject(name).AddComponent<Label>(); };
  auto bar = [&hudObject](const char* name) { return &hudObject(name).AddComponent<Image>(); };
  // Unlike the label and bar helpers this returns the object itself, hidden, since panels are
  // shown and hidden as a whole.
  auto panel = [&hudObject](const char* name) {
    GameObject& object = hudObject(name);
    object.SetActive(false);
    return &object;
  };
  Component& pauseEffect = hudObject("PauseButton").AddComponent<Image>();
  Goal& goal = hudObject("Goal").AddComponent<Goal>();
  goal.SetEnabled(false);

  GameObject& lerpObject = s.CreateObject("Lerp");
  lerp = &lerpObject.AddComponent<LerpMover>();
  // Designated initializers must keep the order in which Wiring declares its fields. The helper
  // calls create their HUD objects while this list is being evaluated.
  LerpMover::Wiring wiring{
      .V = follower,
      .RunnerRoot = frame,
      .RunnerT = character,
      .ShadowT = shadow,
      .mCamT = camera,
      .RunnerCollider = runnerVolume,
      .MagnetRoot = magnetRoot,
      .HitParticle = &s.CreateObject("HitParticle").AddComponent<ParticleEmitter>(),
      .MagnetT = magnetPickup,
      .ShieldT = shieldPickup,
      .BoostT = boostPickup,
      .ATM_T = atmPickup,
      .Gate = gate,
      .PowerBarMagnet = bar("MagnetBar"),
      .PowerBarBoost = bar("BoostBar"),
      .PowerBarShield = bar("ShieldBar"),
      .ScoreTXT = label("Score"),
      .CoinTXT = label("Coins"),
      .PauseButtonEffect = &pauseEffect,
      .GoalTxt = &goal,
      .GameOverPanel = gameOverPanel,
      .GameOverPanelRevive = revivePanel,
      .TutorialPrompt = panel("Tutorial"),
      .GameWheel = panel("Wheel"),
      .WheelPanel = panel("WheelPanel"),
      .inputManager = input,
      .audioManager = audio,
      .settings = &settings,
      .fonts = FontSet::Game(),
  };
  // std::copy does not check the size of its target, so the loops that filled these lists have to
  // keep to the LerpMover's own counts.
  std::copy(pieces.begin(), pieces.end(), wiring.PathAryPaches.begin());
  std::copy(chunks.begin(), chunks.end(), wiring.EnvObs.begin());
  std::copy(obstacles.begin(), obstacles.end(), wiring.ObsList.begin());
  lerp->Wire(wiring);
  // Speeds and path points are set before FinishLoad, so the mover has them when the scene starts.
  lerp->Vel = options.vel;
  lerp->MAX_VEL = options.maxVel;
  lerp->PoAry_2 = LoopPoints();

  auto button = [&hudObject](const char* name) { return &hudObject(name).AddComponent<Button>(); };
  auto toggle = [&hudObject](const char* name) { return &hudObject(name).AddComponent<Toggle>(); };
  // A single label serves both revive text fields of the input manager, so the later of two writes
  // is the one that shows.
  Label* livesLeft = label("LivesLeft");
  // Comes after the mover's wiring because it reuses its coin label, pause effect and revive
  // panel. Both components act on the same objects, so a change made by one is visible to the
  // other.
  input->Wire({
      .Lerp = lerp,
      .audioManager = audio,
      .CoinLBL = wiring.CoinTXT,
      .pauseButton = &pauseEffect,
      .SFX_BT = toggle("Sound"),
      .MUSIC_BT = toggle("Music"),
      .RevivePanel = revivePanel,
      .RevivePointsTxt = livesLeft,
      .ReveivTxt = livesLeft,
      .PackageButton = button("DataPack"),
      .ScratchCardButton = button("ScratchCard"),
      .PanelDrawpointDialog = panel("DrawPointDialog"),
      .PanelEnterPackDialog = panel("PackDialog"),
      .PanelEnterPinDialog = panel("PinDialog"),
      .reviveCoutShowTxt = label("PurchaseMessage"),
      .reviveLBL = panel("Notice"),
      .ShareButtonOB = panel("ShareButton"),
      .RunButtonOB = panel("ReplayButton"),
  });

  // Kept last, so that every reference and option above is in place before the loaded scene runs.
  s.FinishLoad();
}

// The scene goes first, while the settings and the service its components point to still exist.
// Prefs and score values are left as they are; the next fixture resets them when it is built.
RunnerFixture::~RunnerFixture() {
  scene.reset();
  Time::Reset();
  Physics::ResetLayerMatrix();
}

// Ends the frame after each fixed step, so work left for the end of a frame is done before the
// next step or check.
void RunnerFixture::Step(int steps) {
  for (int i = 0; i < steps; ++i) {
    scene->FixedStep();
    scene->EndOfFrame();
  }
}

// Does nothing if the runner is already there. The guard ends the loop after 100000 steps even if
// the index never comes up, as with a runner that stands still, so a caller that relies on
// arriving should check Index itself.
void RunnerFixture::RunUntilHeadingFor(int index) {
  for (int guard = 0; guard < 100000 && lerp->Index() != index; ++guard) Step();
}

}  // namespace brisko
