#include "game/runner/scene/RunnerLandscape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/runner/scene/RunnerMaterials.h"
#include "game/runner/scene/RunnerRig.h"

namespace brisko {

using namespace scene_parts;

namespace {

constexpr Vector2 kBoardSize{10, 6};  // the pictures' 5:3

// A billboard at `at` (its face's middle), facing a runner who comes
// towards it heading `heading` (on the ground plane), on two posts down to
// the sea; returns the face, whose picture the level themes change.
MeshRenderer& AddBillboard(Scene& scene, const char* name, Vector3 at, Vector2 heading,
                           std::shared_ptr<Material> picture, const RunnerMaterials& m) {
  GameObject& board = Child(scene, name, nullptr, at);
  // Its picture faces back along the heading (a quad faces its -z), upright
  // (the world's up is -z), and is turned a little towards the track.
  const Vector3 towards(heading.x, heading.y, 0);
  const Vector3 up(0, 0, -1);
  const Quaternion facing = glm::quat_cast(glm::mat3(glm::cross(up, towards), up, towards));
  board.transform().SetLocalRotation(AngleAxisDegrees(-28, up) * facing);
  MeshRenderer& face =
      AddRenderer(Child(scene, "Face", &board.transform()), MakeQuadMesh(kBoardSize), std::move(picture));
  MeshBuilder frame("BoardFrame");
  const Vector2 h = kBoardSize * 0.5f;
  frame.Box({0, h.y + 0.2f, 0.2f}, {kBoardSize.x + 0.8f, 0.4f, 0.3f}, kWhite);
  frame.Box({0, -h.y - 0.2f, 0.2f}, {kBoardSize.x + 0.8f, 0.4f, 0.3f}, kWhite);
  for (const float side : {-1.0f, 1.0f}) {
    frame.Box({side * (h.x + 0.2f), 0, 0.2f}, {0.4f, kBoardSize.y, 0.3f}, kWhite);
    // Posts down into the sea, which lies 7 below the board's middle.
    frame.Box({side * h.x * 0.6f, -h.y - 2.5f, 0.45f}, {0.5f, 5, 0.5f}, kWhite);
  }
  frame.Box({0, 0, 0.37f}, {kBoardSize.x, kBoardSize.y, 0.05f}, {0.35f, 0.35f, 0.38f, 1});  // its back
  AddRenderer(Child(scene, "Frame", &board.transform()), frame.Finish(), m.boardFrame);
  return face;
}

}  // namespace

TextureAnimator& AddRunnerLandscape(Scene& scene, const RunnerMaterials& m, const RunnerRig& rig) {
  GameObject& ground = Child(scene, "Ground", nullptr, {0, 0, 3.5f});
  // The sea reaches past the deepest fog (40 ahead, 57 at a wide screen's
  // edge) from anywhere on the loop, so its end is never seen.
  AddRenderer(ground, MakeBoxMesh({340, 250, 0.5f}), m.ground);
  // The village board stands outside the loop's left side, just after
  // the lap's end where the theme changes; the city board outside the top
  // straight. Each faces the runner coming towards it, turned a little to
  // the track.
  MeshRenderer& villageFace = AddBillboard(scene, "VillageBoard", {-107.0f, 24, -3.5f}, {0, 1}, m.sigiriya, m);
  MeshRenderer& cityFace = AddBillboard(scene, "CityBoard", {-26, 61.5f, -3.5f}, {1, 0}, m.colombo, m);
  GameObject& village = villageFace.gameObject().transform().parent()->gameObject();
  GameObject& city = cityFace.gameObject().transform().parent()->gameObject();
  // Motes in the air ahead that stream past as the runner goes by them
  // (sent back along the track: an emitter sends along its third axis).
  GameObject& motes = Child(scene, "EnvParticles", rig.frame, {9, 0, -3.5f});
  motes.transform().SetLocalRotation(AngleAxisDegrees(-90, {0, 1, 0}));
  auto& particles = motes.AddComponent<ParticleEmitter>();
  particles.rate = 8;
  particles.maxParticles = 40;
  particles.lifetime = 2;
  particles.speed = 1;
  particles.size = 0.09f;
  particles.spreadAngle = 75;
  particles.material = m.game.effects;

  auto& look = scene.CreateObject("TextureAnimator").AddComponent<TextureAnimator>();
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
  look.HeadMat = m.character.head;
  look.BlackTexture = m.black;
  look.WhiteTexture = m.white;
  look.EnvParticleSystem = &particles;
  look.CamFog = rig.fog;
  look.WingAry = rig.wings;
  look.CharacterMat = m.character.body;
  look.noiseMat = m.noise;
  look.HeadGlow = rig.headGlow;
  look.HeadRender = rig.chosen.head;
  look.ObsMat = m.obstacle;
  look.RewMat = m.reward;
  look.PortalOutlineMat = m.portalOutline;
  look.BackGroundMat = m.ground;
  look.BackGroundDecoMat = m.groundDecoration;
  look.NegetivePortal = m.negativePortal;
  look.PitMat = m.pit;
  look.RotPitMat = m.rotatingPit;
  look.SFX_Mat = m.game.effects;
  look.colorHVals = {
      {{0.58f, 0.1f}, {0.1f, 0.1f}, {0.3f, 0.1f}, {0.12f, 0.1f}, {0.8f, 0.1f}, {0.95f, 0.1f}, {0.45f, 0.1f}}};
  return look;
}

}  // namespace brisko
