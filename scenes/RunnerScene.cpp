/*
 * Builds the whole runner scene in code: objects, meshes, colliders, sound, interface, and the
 * pointers that tie the controllers together. Build creates the parts in order of need, from
 * layers and materials to the path follower, track, pickups, landscape and interface, and passes
 * finished parts to the ones that use them. LerpMover is the hub: it is created early because the
 * curve, obstacles and interface take it, and it gets most of its own references last.
 * BuildRunnerScene does the work at once, while RunnerSceneBuilder and RegisterRunnerScene leave
 * it to a later call.
 */
#include "scenes/RunnerScene.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleEmitter.h"
#include "ui_effects/ButtonEffect.h"
#include "platform/ui/Font.h"
#include "runner/CoinsRef.h"
#include "runner/CurveDrawer.h"
#include "runner/LerpMover.h"
#include "runner/PathPatch.h"
#include "runner/PowerUpPickup.h"
#include "runner/TrackAssetManager.h"
#include "runner/int_.h"
#include "sound/AudioManager.h"
#include "runner/scene/CameraFog.h"
#include "runner/scene/Glow.h"
#include "runner/scene/InputManager.h"
#include "runner/scene/TextureAnimator.h"
#include "sound/VolumeController.h"
#include "scenes/runner/DecorationChunks.h"
#include "scenes/runner/RunnerInterface.h"
#include "scenes/runner/RunnerLoop.h"
#include "scenes/runner/RunnerMaterials.h"
#include "scenes/runner/RunnerObstacles.h"
#include "scenes/runner/RunnerSounds.h"
#include "scenes/runner/RunnerTuning.h"
#include "scenes/runner/SceneParts.h"
#include "scenes/runner/TrackPieces.h"

namespace brisko {

namespace rt = runner_tuning;
using namespace scene_parts;

namespace {

constexpr int kCharacterCount = 6;
constexpr Vector3 kPickupHidden{-1000, -1000, -1000};
constexpr Vector3 kPatchHidden{-300, 0, 0};

// Which layers meet: the runner meets obstacles only while unprotected; both
// runner layers meet coins and pickups; the magnet's volume meets coins only.
void SetUpLayers() {
  const int layers[] = {rt::kLayerProtected, rt::kLayerObstacle, rt::kLayerRunner, rt::kLayerCoin, rt::kLayerMagnet,
                        rt::kLayerPickup};
  // Every pair is switched off first, each of these layers with itself included, and the pairs
  // that may meet are opened after; the other way round this loop would close them again. Six
  // pairs end up open: runner with obstacle, coin and pickup, protected with coin and pickup,
  // magnet with coin.
  for (int a : layers) {
    for (int b = 0; b < 32; ++b) Physics::IgnoreLayerCollision(a, b, true);
  }
  Physics::IgnoreLayerCollision(rt::kLayerRunner, rt::kLayerObstacle, false);
  for (int runner : {rt::kLayerRunner, rt::kLayerProtected}) {
    Physics::IgnoreLayerCollision(runner, rt::kLayerCoin, false);
    Physics::IgnoreLayerCollision(runner, rt::kLayerPickup, false);
  }
  Physics::IgnoreLayerCollision(rt::kLayerMagnet, rt::kLayerCoin, false);
}

// A character: a body, a head and a face-coloured band, with the animation
// parameters the runner drives.
GameObject& MakeCharacter(Scene& scene, Transform& parent, int id, const RunnerMaterials& m,
                          MeshRenderer*& bodyRenderer) {
  GameObject& character = Child(scene, "Character_" + std::to_string(id), &parent);
  auto& animator = character.AddComponent<Animator>();
  animator.AddParameter("Speed", Animator::ParameterType::kFloat);
  animator.AddParameter("Turn", Animator::ParameterType::kInt);
  animator.AddParameter("Start", Animator::ParameterType::kBool);
  animator.AddParameter("End", Animator::ParameterType::kBool);
  animator.AddParameter("Rise", Animator::ParameterType::kBool);
  for (const char* state : {"Idle", "Run", "Left", "Right", "Jump", "Roll", "Die", "Rise"}) animator.AddState(state);
  // Width comes from id % 3 and head size from id % 2, so the six ids give six different shapes:
  // id 4 is 0.24 wide with a 0.12 head, id 5 is 0.26 wide with a 0.13 head.
  const float build = 0.22f + 0.02f * static_cast<float>(id % 3);
  GameObject& body = Child(scene, "Body", &character.transform(), {0, 0, -0.2f});
  bodyRenderer = &AddRenderer(body, MakeBoxMesh({build, build, 0.4f}), m.character);
  // Up is negative z in this scene, so the head at -0.5 stands above the body at -0.2.
  GameObject& head = Child(scene, "Head", &character.transform(), {0, 0, -0.5f});
  AddRenderer(head, MakeSphereMesh(0.12f + 0.01f * static_cast<float>(id % 2), 6, 10), m.characterHead);
  character.SetActive(false);
  return character;
}

// A pickup, hidden until the track builder attaches it to a chunk's slot;
// sized for the chunk's scale that it then takes.
template <class Kind>
PowerUpPickup& NewPickup(Scene& scene, Transform& root, const char* name, std::shared_ptr<Material> material) {
  GameObject& pickup = Child(scene, name, &root, kPickupHidden);
  pickup.transform().SetLocalScale(Vector3(1.0f / rt::kPieceScale));
  pickup.SetLayer(rt::kLayerPickup);
  AddRenderer(pickup, MakeSphereMesh(0.3f, 6, 10), std::move(material));
  AddBox(pickup, {0.6f, 0.6f, 0.6f});
  return pickup.AddComponent<Kind>();
}

}  // namespace

namespace {

// settings may be null, as BuildRunnerScene passes it; here it is only stored in LerpMover. The
// layer rules set first belong to Physics, not to the scene object.
void Build(Scene& scene, const GameSettings* settings) {
  SetUpLayers();
  const RunnerMaterials m = RunnerMaterials::Make();
  // One quarter arc shapes both the track meshes and the decoration chunks, so the two bend alike.
  const ArcPath quarter(RunnerLoop::FirstQuarter());

  // Scene-wide holders.
  GameObject& holders = scene.CreateObject("SceneSettings");
  holders.AddComponent<int_>();
  auto& assets = holders.AddComponent<TrackAssetManager>();
  assets.isStaticObs = false;

  // The loop's control points.
  GameObject& pointTree = scene.CreateObject("PointTree");
  int pointNumber = 0;
  // Children are added in the order of ControlPoints, Point_0 first, and lie in the plane z = 0;
  // CurveDrawer is given only their parent.
  for (const Vector2 p : RunnerLoop::ControlPoints()) {
    Child(scene, "Point_" + std::to_string(pointNumber++), &pointTree.transform(), {p.x, p.y, 0});
  }

  // Sound: music on slot 0, the effects on 1-17.
  const RunnerSounds sounds = RunnerSounds::Make();
  GameObject& audioObject = scene.CreateObject("AudioManager");
  auto& volume = audioObject.AddComponent<VolumeController>();
  auto& audio = audioObject.AddComponent<AudioManager>();
  audio.volumeCon = &volume;
  audio.BG_ClipAry = sounds.music;
  for (int slot = 0; slot < AudioManager::kSlotCount; ++slot) {
    GameObject& player = Child(scene, "Player_" + std::to_string(slot), &audioObject.transform());
    auto& source = player.AddComponent<AudioSource>();
    source.SetClip(sounds.slots[static_cast<size_t>(slot)]);
    if (slot == 0) source.SetLoop(true);
    audio.audio_SourceAry[static_cast<size_t>(slot)] = &source;
  }
  volume.audioSource = audio.audio_SourceAry[0];
  volume.SetEnabled(false);

  // The runner: path follower V, runner frame, character, shadow and camera.
  GameObject& curveObject = scene.CreateObject("CurveDrawer");
  GameObject& v = scene.CreateObject("V");
  v.transform().SetLocalPosition({-100.3239f, 4.743091f, 0});
  v.transform().SetLocalEulerAngles({0, 0, 90});
  auto& lerp = v.AddComponent<LerpMover>();
  // Runner, shadow, camera and magnet volume are siblings under this frame: they all follow V,
  // while moving the runner within the frame leaves the others where they are.
  GameObject& runnerRoot = Child(scene, "RunnerRoot", &v.transform());
  GameObject& runner = Child(scene, "Runner", &runnerRoot.transform(), {0, 0, -rt::kRunnerHeight});
  runner.SetTag("R");
  runner.SetLayer(rt::kLayerRunner);
  // Centred at -0.2 like the characters' bodies and a little larger than the widest of them, 0.26
  // by 0.26 by 0.4, so one volume serves all six.
  Collider& runnerVolume = AddBox(runner, {0.3f, 0.3f, 0.5f}, {0, 0, -0.2f}, true);
  GameObject& shadow = Child(scene, "Shadow", &runnerRoot.transform(), {0, 0, -rt::kTubeApothem});
  AddRenderer(shadow, MakeBoxMesh({0.35f, 0.3f, 0.01f}), m.shadow);
  GameObject& camera = Child(scene, "Camera", &runnerRoot.transform(), {-4.0f, 0, -4.6f});
  // The 80 degree turn points the view along positive x and 10 degrees down; the roll of -90 puts
  // negative z at the top of the picture.
  camera.transform().SetLocalEulerAngles({0, 80, -90});
  auto& cam = camera.AddComponent<Camera>();
  cam.farClipPlane = 120;
  auto& fog = camera.AddComponent<CameraFog>();
  // The scrolling noise overlay: a faint speckled pane just in front of the
  // camera, over the track below the horizon (the score stays crisp above),
  // which the look controller scrolls every step.
  GameObject& overlay = Child(scene, "NoiseOverlay", &camera.transform(), {0, -0.3f, 1.0f});
  AddRenderer(overlay, MakeBoxMesh({4, 0.6f, 0.001f}), m.noise);
  GameObject& magnetRoot = Child(scene, "MagnetRoot", &runnerRoot.transform(), {0, 0, -rt::kRunnerHeight});
  magnetRoot.SetLayer(rt::kLayerMagnet);
  auto& magnetVolume = magnetRoot.AddComponent<Collider>();
  magnetVolume.shape = Collider::Shape::kSphere;
  magnetVolume.radius = 3.0f;
  magnetVolume.moving = true;
  magnetRoot.SetActive(false);
  GameObject& hit = Child(scene, "HitParticle", &runner.transform());
  auto& hitParticle = hit.AddComponent<ParticleEmitter>();
  hitParticle.playOnAwake = false;
  hitParticle.loop = false;
  hitParticle.burst = 12;
  // Room for two bursts of 12, so a second hit within the 0.4 seconds of the first still has
  // particles to use.
  hitParticle.maxParticles = 24;
  hitParticle.lifetime = 0.4f;
  hitParticle.material = m.effects;

  auto& curve = curveObject.AddComponent<CurveDrawer>();
  curve.lerp = &lerp;
  curve.PointTree = &pointTree.transform();
  curve.StepLimit = rt::kStepLimit;
  curve.Debug_Gap = rt::kDebugGap;
  for (int id = 0; id < kCharacterCount; ++id) {
    MeshRenderer* body = nullptr;
    // Both lists are filled in step: index id gives a character in one and its body renderer in
    // the other.
    curve.CharacterAry.push_back(&MakeCharacter(scene, runner.transform(), id, m, body));
    curve.CharacterRendererAry.push_back(body);
  }
  // The wings, shared by every character; a reset shows pieces 6 to 11.
  std::array<Transform*, TextureAnimator::kWingCount> wings{};
  const auto wingMesh = MakeBoxMesh({0.05f, 0.25f, 0.08f});
  for (int w = 0; w < TextureAnimator::kWingCount; ++w) {
    // Pieces come in left and right pairs, each pair 0.05 further back: piece 5 has 5 / 2 = 2, so
    // its x is -0.1, and its odd number puts it at y = -0.2, opposite piece 4.
    const float side = w % 2 == 0 ? 1.0f : -1.0f;
    GameObject& wing = Child(scene, "Wing_" + std::to_string(w), &runner.transform(),
                             {-0.05f * static_cast<float>(w / 2), side * 0.2f, -0.35f});
    AddRenderer(wing, wingMesh, m.effects);
    wings[static_cast<size_t>(w)] = &wing.transform();
  }
  GameObject& headGlow = Child(scene, "HeadGlow", &runner.transform(), {0, 0, -0.5f});
  auto& glowRenderer = AddRenderer(headGlow, MakeQuadMesh({0.5f, 0.5f}), m.headGlow);
  headGlow.AddComponent<Glow>().CamT = &camera.transform();
  auto& headRenderer = AddRenderer(Child(scene, "HeadShell", &runner.transform(), {0, 0, -0.5f}),
                                   MakeSphereMesh(0.13f, 6, 10), m.characterHead);

  // The track: 30 pieces in three groups of ten variants.
  GameObject& track = scene.CreateObject("Track");
  for (int g = 0; g < TrackPieces::kGroups; ++g) {
    for (int variant = 0; variant < TrackPieces::kVariants; ++variant) {
      // Serves as name, patch ID and place in PathAryPaches alike: with ten variants, group 2,
      // variant 3 is 2 x 10 + 3 = 23. These must agree for a patch to be found by its ID.
      const int index = g * TrackPieces::kVariants + variant;
      GameObject& piece = Child(scene, "Piece_" + std::to_string(index), &track.transform(), kPatchHidden);
      // Two negative factors amount to a half turn about y, not a mirror image, so the triangles
      // keep their winding; changing the sign of only one would turn the faces inside out.
      piece.transform().SetLocalScale({-rt::kPieceScale, rt::kPieceScale, -rt::kPieceScale});
      AddRenderer(piece, TrackPieces::MakeMesh(quarter, g, variant), m.track);
      auto& patch = piece.AddComponent<PathPatch>();
      patch.ID = index;
      patch.PathData = g;
      lerp.PathAryPaches[static_cast<size_t>(index)] = &patch;
    }
  }
  GameObject& decor = scene.CreateObject("Decoration");
  lerp.EnvObs = DecorationChunks::Build(scene, decor.transform(), quarter, m, runner.transform());
  GameObject& obstacles = scene.CreateObject("Obstacles");
  lerp.ObsList = RunnerObstacles::Build(scene, obstacles.transform(), m, assets, lerp);
  // The turn portal joins the runner once passed.
  MakeRoomForOneChild(v.transform(), Child(scene, "Spacer", &obstacles.transform()).transform());

  // The pickups and the lap gate.
  GameObject& pickups = scene.CreateObject("Pickups");
  // All four wait at kPickupHidden and differ only in component, name and material; LerpMover is
  // given their transforms, not the components.
  lerp.MagnetT = &NewPickup<ObMagnet>(scene, pickups.transform(), "Magnet", m.magnet).transform();
  lerp.ShieldT = &NewPickup<ObShield>(scene, pickups.transform(), "Shield", m.shieldPickup).transform();
  lerp.BoostT = &NewPickup<ObBoost>(scene, pickups.transform(), "Boost", m.boost).transform();
  lerp.ATM_T = &NewPickup<ObATM>(scene, pickups.transform(), "CashMachine", m.cashMachine).transform();
  // z = 1000 is far below the ground and past the camera's clip distance of 120, so this object
  // stays out of view.
  GameObject& coinRef = Child(scene, "CoinReference", nullptr, {0, 0, 1000});
  coinRef.AddComponent<CoinsRef>();
  GameObject& gate = Child(scene, "Gate", nullptr, {-500, 0, 0});
  // Each post is 8 high about z = 1, from -3 down to 5: its top meets the beam's centre and, with
  // the gate at z = 0, its foot ends below the ground's surface at 3.25. The beam's 8.5 is the 8
  // between the posts plus one post's width.
  for (float x : {-4.0f, 4.0f}) {
    AddRenderer(Child(scene, "Post", &gate.transform(), {x, 0, 1.0f}), MakeBoxMesh({0.5f, 0.5f, 8.0f}), m.gate);
  }
  AddRenderer(Child(scene, "Beam", &gate.transform(), {0, 0, -3.0f}), MakeBoxMesh({8.5f, 0.6f, 0.6f}), m.gate);
  lerp.Gate = &gate.transform();

  // The landscape: ground, billboards and the look controller.
  GameObject& ground = Child(scene, "Ground", nullptr, {0, 0, 3.5f});
  AddRenderer(ground, MakeBoxMesh({260, 160, 0.5f}), m.ground);
  // Each board is an object with a separate face child. The look controller gets both the object
  // and the face's renderer, so showing a board and changing its picture are independent.
  GameObject& village = Child(scene, "VillageBoard", nullptr, {-112, 0, -8});
  GameObject& city = Child(scene, "CityBoard", nullptr, {0, 66, -10});
  auto& villageFace = AddRenderer(Child(scene, "Face", &village.transform()), MakeBoxMesh({0.3f, 10, 6}), m.sigiriya);
  auto& cityFace = AddRenderer(Child(scene, "Face", &city.transform()), MakeBoxMesh({14, 0.3f, 8}), m.colombo);
  GameObject& particles = Child(scene, "EnvParticles", &runnerRoot.transform(), {6, 0, -6});
  auto& envParticles = particles.AddComponent<ParticleEmitter>();
  // Six a second, each living 3 seconds, keeps about 18 alive, well under the limit of 40.
  envParticles.rate = 6;
  envParticles.maxParticles = 40;
  envParticles.lifetime = 3;
  envParticles.speed = 1;
  envParticles.material = m.effects;

  GameObject& lookObject = scene.CreateObject("TextureAnimator");
  auto& look = lookObject.AddComponent<TextureAnimator>();
  // These are the same materials given to the renderers above, so a change made through the look
  // controller reaches every object that shares one: m.effects is on the wings and both emitters.
  look.SigiriyaMat = m.sigiriya;
  look.PolonnnaruwaMat = m.polonnaruwa;
  look.ColomboMat = m.colombo;
  look.KandyMat = m.kandy;
  look.YapahuwaMat = m.yapahuwa;
  look.KurunagalaMat = m.kurunegala;
  look.CityBoardRenderer = &cityFace;
  look.VillageBoardRenderer = &villageFace;
  look.CityBoard = &city;
  look.VillageBoard = &village;
  look.SkyBox = m.sky;
  look.HeadMat = m.characterHead;
  look.BlackTexture = m.black;
  look.WhiteTexture = m.white;
  look.EnvParticleSystem = &envParticles;
  look.CamFog = &fog;
  // Assigned as a whole array, so wings must be filled before this line; later changes to the
  // local would not reach the controller.
  look.WingAry = wings;
  look.CharacterMat = m.character;
  look.noiseMat = m.noise;
  look.HeadGlow = &glowRenderer;
  look.HeadRender = &headRenderer;
  look.ObsMat = m.obstacle;
  look.RewMat = m.reward;
  look.PortalOutlineMat = m.portalOutline;
  look.BackGroundMat = m.ground;
  look.BackGroundDecoMat = m.groundDecoration;
  look.NegetivePortal = m.negativePortal;
  look.PitMat = m.pit;
  look.RotPitMat = m.rotatingPit;
  look.SFX_Mat = m.effects;
  look.colorHVals = {{{0.58f, 0.1f}, {0.1f, 0.1f}, {0.3f, 0.1f}, {0.12f, 0.1f}, {0.8f, 0.1f}, {0.95f, 0.1f}, {0.45f, 0.1f}}};

  // The controls and the interface.
  GameObject& inputObject = scene.CreateObject("InputManager");
  auto& input = inputObject.AddComponent<InputManager>();
  input.Lerp = &lerp;
  input.audioManager = &audio;
  // Comes after the controllers it is given but before LerpMover has its references: the builder
  // may hook onto lerp, but its V, RunnerRoot and panels are still unset here.
  const RunnerInterface ui = RunnerInterface::Build(scene, input, lerp, audio);
  input.GoalTxt = ui.goal;
  input.countDown = ui.countDown;
  input.CoinLBL = ui.coins;
  curve.MultiplierTXT = ui.multiplier;
  curve.TutorialObject = ui.tutorial;

  // The runner controller's references and tuning.
  lerp.V = &v.transform();
  lerp.RunnerRoot = &runnerRoot.transform();
  lerp.RunnerT = &runner.transform();
  lerp.ShadowT = &shadow.transform();
  lerp.mCamT = &camera.transform();
  lerp.RunnerCollider = &runnerVolume;
  lerp.Vel = rt::kVel;
  lerp.MAX_VEL = rt::kMaxVel;
  lerp.CharacterMaterial = m.character;
  lerp.ShieldMaterial = m.shield;
  lerp.RunningSurfaceMat = m.track;
  lerp.HitParticle = &hitParticle;
  lerp.PowerBarMagnet = ui.magnetBar;
  lerp.PowerBarBoost = ui.boostBar;
  lerp.PowerBarShield = ui.shieldBar;
  lerp.MagnetRoot = &magnetRoot;
  lerp.GameOverPanel = ui.gameOverPanel;
  lerp.GameOverPanelRevive = ui.gameOverRevivePanel;
  lerp.GameWheel = ui.wheel;
  lerp.WheelPanel = ui.wheelPanel;
  lerp.ScoreTXT = ui.score;
  lerp.CoinTXT = ui.coins;
  lerp.textureAnimator = &look;
  lerp.audioManager = &audio;
  lerp.inputManager = &input;
  lerp.GoalTxt = ui.goal;
  lerp.PauseButtonEffect = ui.pauseEffect;
  lerp.settings = settings;
  lerp.SinhalaFont = std::make_shared<Font>("SinhalaFont", rt::kSinhalaFontFile);
  lerp.EnglishFont = std::make_shared<Font>("EnglishFont", rt::kEnglishFontFile);
  lerp.TamilFont = std::make_shared<Font>("TamilFont", rt::kTamilFontFile);
  // The controls enable the runner when the countdown ends.
  lerp.SetEnabled(false);
}

}  // namespace

// Builds at once and without settings, so lerp.settings is null in this scene.
void BuildRunnerScene(Scene& scene) { Build(scene, nullptr); }

// The builder copies the pointer, not the settings, so these must outlive every scene built
// through it.
SceneManager::Builder RunnerSceneBuilder(const GameSettings* settings) {
  return [settings](Scene& scene) { Build(scene, settings); };
}

void RegisterRunnerScene(SceneManager& scenes, const GameSettings* settings) {
  scenes.Register(ToInt(SceneIndex::kRunner), "Runner", RunnerSceneBuilder(settings));
}

}  // namespace brisko
