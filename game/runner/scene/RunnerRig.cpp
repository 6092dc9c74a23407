#include "game/runner/scene/RunnerRig.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ShadowBlob.h"
#include "game/common/characters/CharacterPose.h"
#include "game/common/characters/Characters.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/CurveDrawer.h"
#include "game/runner/LerpMover.h"
#include "game/runner/RunEvents.h"
#include "game/runner/controls/CameraFog.h"
#include "game/runner/controls/Glow.h"
#include "game/runner/controls/SFX_C.h"
#include "game/runner/scene/RunnerLoop.h"
#include "game/runner/scene/RunnerMaterials.h"
#include "game/runner/scene/RunnerTuning.h"

namespace brisko {

namespace rt = runner_tuning;
using namespace scene_parts;

namespace {

// The flash's own frame: its second axis up, facing the camera behind.
Quaternion FacingTheCamera() {
  return glm::quat_cast(glm::mat3(Vector3(0, -1, 0), Vector3(0, 0, -1), Vector3(1, 0, 0)));
}

// The overlay's pane one unit in front of the camera: wider than any
// screen, from below its bottom edge to a little above the horizon, its
// colours' opacity fading to nothing over the top fifth.
std::shared_ptr<Mesh> NoisePane() {
  auto mesh = std::make_shared<Mesh>("NoisePane");
  constexpr float kHalfWidth = 2.0f;
  constexpr float kRows[] = {-0.7f, -0.1f, 0.1f};
  constexpr float kOpacity[] = {1, 1, 0};
  for (int row = 0; row < 3; ++row) {
    for (const float x : {-kHalfWidth, kHalfWidth}) {
      mesh->positions.emplace_back(x, kRows[row], 0);
      mesh->normals.emplace_back(0, 0, -1);
      // The speckle as dense as on the half-height pane it replaced.
      mesh->uvs.emplace_back((x + kHalfWidth) / (2 * kHalfWidth), (kRows[row] + 0.6f) / 0.6f);
      mesh->colors.push_back({1, 1, 1, kOpacity[row]});
    }
  }
  mesh->indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
  mesh->Apply();
  return mesh;
}

}  // namespace

RunnerRig AddRunnerRig(Scene& scene, const RunnerMaterials& m) {
  RunnerRig rig;
  GameObject& v = scene.CreateObject("V");
  v.transform().SetLocalPosition({-100.3239f, 4.743091f, 0});
  v.transform().SetLocalEulerAngles({0, 0, 90});
  rig.follower = &v.transform();
  rig.lerp = &v.AddComponent<LerpMover>();
  GameObject& frame = Child(scene, "RunnerRoot", &v.transform());
  rig.frame = &frame.transform();

  GameObject& runner = Child(scene, "Runner", rig.frame, {0, 0, -rt::kRunnerHeight});
  runner.SetTag("R");
  runner.SetLayer(rt::kLayerRunner);
  rig.runner = &runner.transform();
  rig.runnerVolume = &AddBox(runner, {0.3f, 0.3f, 0.5f}, {0, 0, -0.2f}, true);
  GameObject& shadow = Child(scene, "Shadow", rig.frame, {0, 0, -rt::kTubeApothem});
  auto& blob = shadow.AddComponent<ShadowBlob>();
  blob.radius = 0.28f;
  blob.normal = {0, 0, -1};  // the track's face, whose up is -z here
  blob.caster = rig.runner;
  rig.shadow = &shadow.transform();

  // Near enough behind the runner that the character stands out, high
  // enough that the lanes ahead and what is in them stay in view.
  GameObject& camera = Child(scene, "Camera", rig.frame, {-3.4f, 0, -4.25f});
  camera.transform().SetLocalEulerAngles({0, 80, -90});
  // Far enough for the distant peaks that show through the mist.
  camera.AddComponent<Camera>().farClipPlane = 260;
  rig.camera = &camera.transform();
  rig.fog = &camera.AddComponent<CameraFog>();
  // The scrolling noise overlay: a faint speckled pane just in front of the
  // camera, over the track below the horizon (the score stays crisp above),
  // fading out towards its top edge so it has none.
  GameObject& overlay = Child(scene, "NoiseOverlay", rig.camera, {0, 0, 1.0f});
  AddRenderer(overlay, NoisePane(), m.noise);

  GameObject& magnetRoot = Child(scene, "MagnetRoot", rig.frame, {0, 0, -rt::kRunnerHeight});
  magnetRoot.SetLayer(rt::kLayerMagnet);
  auto& magnetVolume = magnetRoot.AddComponent<Collider>();
  magnetVolume.shape = Collider::Shape::kSphere;
  magnetVolume.radius = 3.0f;
  magnetVolume.moving = true;
  magnetRoot.SetActive(false);
  rig.magnetRoot = &magnetRoot;

  // Sparks that jump up from the runner (an emitter sends along its third
  // axis, which is down here, so it is turned over).
  GameObject& hitObject = Child(scene, "HitParticle", rig.runner, {0, 0, -0.3f});
  hitObject.transform().SetLocalRotation(AngleAxisDegrees(180, {1, 0, 0}));
  auto& hit = hitObject.AddComponent<ParticleEmitter>();
  hit.playOnAwake = false;
  hit.loop = false;
  hit.burst = 12;
  hit.maxParticles = 24;
  hit.lifetime = 0.4f;
  hit.speed = 2.5f;
  hit.size = 0.1f;
  hit.spreadAngle = 55;
  hit.startColor = {1, 0.9f, 0.55f, 1};
  hit.material = m.game.effects;
  rig.hitParticle = &hit;
  return rig;
}

void AddCharacterEffects(Scene& scene, RunnerRig& rig, const RunnerMaterials& m) {
  // Glowing feathers fanned out from the back, eight a side; the middle
  // three a side are the ones shown.
  Transform& back = rig.chosen.back ? *rig.chosen.back : *rig.runner;
  for (int w = 0; w < TextureAnimator::kWingCount; ++w) {
    const float side = w % 2 == 0 ? 1.0f : -1.0f;
    const int feather = w / 2;
    const float length = 0.1f + 0.02f * static_cast<float>(feather % 3);
    GameObject& wing = Child(scene, "Wing_" + std::to_string(w), &back, {0, side * 0.025f, 0});
    wing.transform().SetLocalRotation(
        AngleAxisDegrees(side * (-30.0f - 20.0f * static_cast<float>(feather - 3)), {1, 0, 0}) *
        AngleAxisDegrees(-25, {0, 1, 0}));
    MeshBuilder blade("Feather");
    blade.Box({0, 0, -length / 2}, {0.008f, 0.028f, length}, kWhite);
    AddRenderer(wing, blade.Finish(), m.game.effects);
    const bool shown = w >= 6 && w <= 11;
    if (!shown) wing.transform().SetLocalScale(Vector3(0));
    rig.wings[static_cast<size_t>(w)] = &wing.transform();
  }
  // On the runner beside the character, which keeps it round its head: the
  // glow turns to the camera every step, and deeper in the tree that would
  // cost each step more.
  GameObject& headGlow = Child(scene, "HeadGlow", rig.runner, {0, 0, rt::kRunnerHeight - rt::kTubeApothem - 0.56f});
  if (rig.chosen.pose != nullptr) rig.chosen.pose->halo = &headGlow.transform();
  rig.headGlow = &AddRenderer(headGlow, MakeQuadMesh({0.42f, 0.42f}), m.character.headGlow);
  headGlow.AddComponent<Glow>().CamT = rig.camera;

  // The flash grows from the runner's middle; parked out of sight between flashes.
  GameObject& holder = Child(scene, "PickupFlashHolder", rig.runner, {0, 0, -0.3f});
  holder.transform().SetLocalRotation(FacingTheCamera());
  GameObject& flash = Child(scene, "PickupFlash", &holder.transform(), {0, 0, -1000});
  AddRenderer(flash, MakeQuadMesh({1, 1}), m.flash);
  rig.pickupFlash = &flash.AddComponent<SFX_C>();
  rig.pickupFlash->Mat = m.flash;
  rig.pickupFlash->SetEnabled(false);
}

CurveDrawer& AddCurveDrawer(Scene& scene, GameObject& object, RunnerRig& rig, const RunnerMaterials& m) {
  GameObject& pointTree = scene.CreateObject("PointTree");
  int pointNumber = 0;
  for (const Vector2 p : RunnerLoop::ControlPoints()) {
    Child(scene, "Point_" + std::to_string(pointNumber++), &pointTree.transform(), {p.x, p.y, 0});
  }
  auto& curve = object.AddComponent<CurveDrawer>();
  curve.lerp = rig.lerp;
  curve.PointTree = &pointTree.transform();
  curve.StepLimit = rt::kStepLimit;
  curve.Debug_Gap = rt::kDebugGap;
  for (int id = 0; id < kCharacterCount; ++id) {
    const CharacterParts character = AddCharacter(scene, *rig.runner, id, m.character);
    // The runner's volume is above the track; its feet are on it.
    character.root->transform().SetLocalPosition({0, 0, rt::kRunnerHeight - rt::kTubeApothem});
    // The clips' turn hook, at the end of each move; its parameter exists
    // from the start so setting it never allocates.
    auto& events = character.root->AddComponent<RunEvents>();
    events.RunAni = character.animator;
    character.animator->AddParameter("turn", Animator::ParameterType::kInt);
    character.pose->onMoveEnded = [&events] { events.EndTurn(); };
    curve.CharacterAry.push_back(character.root);
    curve.CharacterRendererAry.push_back(character.body);
    // The same choice as the CurveDrawer makes when it wakes.
    if (id == ScoreManager::CharacterID) rig.chosen = character;
  }
  return curve;
}

}  // namespace brisko
