/*
 * Builds the runner's part of the scene as one tree and returns a rig of plain pointers to the
 * pieces other code drives. The object V carries the path mover, and a frame below it holds the
 * runner, shadow, camera and magnet volume, so they travel together. AddRunnerRig must come first:
 * AddCharacterEffects hangs wings, head parts and the pickup flash on rig.runner and reads
 * rig.camera, while AddCurveDrawer needs rig.lerp and rig.runner. Up is -z in the frame, so
 * heights appear as negative third coordinates.
 */
#include "scenes/runner/RunnerRig.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ShadowBlob.h"
#include "runner/CurveDrawer.h"
#include "runner/LerpMover.h"
#include "runner/RunEvents.h"
#include "runner/scene/CameraFog.h"
#include "runner/scene/Glow.h"
#include "runner/scene/SFX_C.h"
#include "scenes/characters/Characters.h"
#include "scenes/kit/SceneParts.h"
#include "scenes/runner/RunnerLoop.h"
#include "scenes/runner/RunnerMaterials.h"
#include "scenes/runner/RunnerTuning.h"

namespace brisko {

namespace rt = runner_tuning;
using namespace scene_parts;

namespace {

// The flash's own frame: its second axis up, facing the camera behind.
Quaternion FacingTheCamera() {
  // The columns are where the local axes go: x to -y, y to -z, which is up here, and z to +x, away
  // from the camera at x = -4. The third is the cross product of the first two, so this is a pure
  // rotation, as quat_cast needs.
  return glm::quat_cast(glm::mat3(Vector3(0, -1, 0), Vector3(0, 0, -1), Vector3(1, 0, 0)));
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
  // Hangs on the frame rather than on the runner, so moving the runner within the frame does not
  // lift the shadow off the track's face.
  GameObject& shadow = Child(scene, "Shadow", rig.frame, {0, 0, -rt::kTubeApothem});
  auto& blob = shadow.AddComponent<ShadowBlob>();
  blob.radius = 0.35f;
  blob.normal = {0, 0, -1};  // the track's face, whose up is -z here
  blob.caster = rig.runner;
  rig.shadow = &shadow.transform();

  GameObject& camera = Child(scene, "Camera", rig.frame, {-4.0f, 0, -4.6f});
  camera.transform().SetLocalEulerAngles({0, 80, -90});
  camera.AddComponent<Camera>().farClipPlane = 120;
  rig.camera = &camera.transform();
  rig.fog = &camera.AddComponent<CameraFog>();
  // The scrolling noise overlay: a faint speckled pane just in front of the
  // camera, over the track below the horizon (the score stays crisp above).
  GameObject& overlay = Child(scene, "NoiseOverlay", rig.camera, {0, -0.3f, 1.0f});
  // Centred at -0.3 and 0.6 high, the pane spans -0.6 to 0, so its top edge is level with the
  // camera's own axis.
  AddRenderer(overlay, MakeBoxMesh({4, 0.6f, 0.001f}), m.noise);

  GameObject& magnetRoot = Child(scene, "MagnetRoot", rig.frame, {0, 0, -rt::kRunnerHeight});
  magnetRoot.SetLayer(rt::kLayerMagnet);
  auto& magnetVolume = magnetRoot.AddComponent<Collider>();
  magnetVolume.shape = Collider::Shape::kSphere;
  magnetVolume.radius = 3.0f;
  magnetVolume.moving = true;
  magnetRoot.SetActive(false);
  rig.magnetRoot = &magnetRoot;

  auto& hit = Child(scene, "HitParticle", rig.runner).AddComponent<ParticleEmitter>();
  hit.playOnAwake = false;
  hit.loop = false;
  hit.burst = 12;
  // Room for two bursts of 12, so a second hit while the first is still showing gets its full
  // burst.
  hit.maxParticles = 24;
  hit.lifetime = 0.4f;
  hit.material = m.game.effects;
  rig.hitParticle = &hit;
  return rig;
}

void AddCharacterEffects(Scene& scene, RunnerRig& rig, const RunnerMaterials& m) {
  const auto wingMesh = MakeBoxMesh({0.05f, 0.25f, 0.08f});
  for (int w = 0; w < TextureAnimator::kWingCount; ++w) {
    const float side = w % 2 == 0 ? 1.0f : -1.0f;
    // Wings come in pairs: w / 2 is an integer division, so wings 2 and 3 both sit at x = -0.05,
    // on sides +0.2 and -0.2.
    GameObject& wing = Child(scene, "Wing_" + std::to_string(w), rig.runner,
                             {-0.05f * static_cast<float>(w / 2), side * 0.2f, -0.35f});
    AddRenderer(wing, wingMesh, m.game.effects);
    rig.wings[static_cast<size_t>(w)] = &wing.transform();
  }
  GameObject& headGlow = Child(scene, "HeadGlow", rig.runner, {0, 0, -0.5f});
  rig.headGlow = &AddRenderer(headGlow, MakeQuadMesh({0.5f, 0.5f}), m.character.headGlow);
  headGlow.AddComponent<Glow>().CamT = rig.camera;
  rig.headShell = &AddRenderer(Child(scene, "HeadShell", rig.runner, {0, 0, -0.5f}), MakeSphereMesh(0.13f, 6, 10),
                               m.character.head);

  // The flash grows from the runner's middle; parked out of sight between flashes.
  GameObject& holder = Child(scene, "PickupFlashHolder", rig.runner, {0, 0, -0.3f});
  holder.transform().SetLocalRotation(FacingTheCamera());
  // The holder's z is the runner's +x, so -1000 puts the flash far behind the camera.
  GameObject& flash = Child(scene, "PickupFlash", &holder.transform(), {0, 0, -1000});
  AddRenderer(flash, MakeQuadMesh({1, 1}), m.flash);
  rig.pickupFlash = &flash.AddComponent<SFX_C>();
  rig.pickupFlash->Mat = m.flash;
  rig.pickupFlash->SetEnabled(false);
}

CurveDrawer& AddCurveDrawer(Scene& scene, GameObject& object, const RunnerRig& rig, const RunnerMaterials& m) {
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
    // The clips' turn hook.
    character.root->AddComponent<RunEvents>().RunAni = character.animator;
    // Root and body are pushed in the same pass, so one index means the same character in both
    // lists.
    curve.CharacterAry.push_back(character.root);
    curve.CharacterRendererAry.push_back(character.body);
  }
  return curve;
}

}  // namespace brisko
