/*
 * Places the scenery round the track and gathers what a level theme can change in one
 * TextureAnimator. The same materials go to the renderers and to the TextureAnimator, so a theme
 * that changes one changes what is drawn with it. The rig has to be complete before the call,
 * since its frame, fog, wings, head shell and glow are taken as they are then.
 */
#include "scenes/runner/RunnerLandscape.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/ParticleEmitter.h"
#include "runner/scene/TextureAnimator.h"
#include "scenes/kit/SceneParts.h"
#include "scenes/runner/RunnerMaterials.h"
#include "scenes/runner/RunnerRig.h"

namespace brisko {

using namespace scene_parts;

TextureAnimator& AddRunnerLandscape(Scene& scene, const RunnerMaterials& m, const RunnerRig& rig) {
  GameObject& ground = Child(scene, "Ground", nullptr, {0, 0, 3.5f});
  // The sea reaches past the deepest fog (40 ahead, 57 at a wide screen's
  // edge) from anywhere on the loop, so its end is never seen.
  AddRenderer(ground, MakeBoxMesh({340, 250, 0.5f}), m.ground);
  // Neither board has a parent, so both stand still in the world. The village face is thin along x
  // and the city face along y, each turned to a different side.
  GameObject& village = Child(scene, "VillageBoard", nullptr, {-112, 0, -8});
  GameObject& city = Child(scene, "CityBoard", nullptr, {0, 66, -10});
  auto& villageFace = AddRenderer(Child(scene, "Face", &village.transform()), MakeBoxMesh({0.3f, 10, 6}), m.sigiriya);
  auto& cityFace = AddRenderer(Child(scene, "Face", &city.transform()), MakeBoxMesh({14, 0.3f, 8}), m.colombo);
  auto& particles = Child(scene, "EnvParticles", rig.frame, {6, 0, -6}).AddComponent<ParticleEmitter>();
  // At 6 a second for 3 seconds about 18 particles live at once, well under the limit of 40.
  // Parented to the rig's frame, they travel with it.
  particles.rate = 6;
  particles.maxParticles = 40;
  particles.lifetime = 3;
  particles.speed = 1;
  // This material is also SFX_Mat below, so a theme's change to it reaches the particles.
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
  look.HeadRender = rig.headShell;
  look.ObsMat = m.obstacle;
  look.RewMat = m.reward;
  look.PortalOutlineMat = m.portalOutline;
  look.BackGroundMat = m.ground;
  look.BackGroundDecoMat = m.groundDecoration;
  look.NegetivePortal = m.negativePortal;
  look.PitMat = m.pit;
  look.RotPitMat = m.rotatingPit;
  look.SFX_Mat = m.game.effects;
  look.colorHVals = {{{0.58f, 0.1f}, {0.1f, 0.1f}, {0.3f, 0.1f}, {0.12f, 0.1f}, {0.8f, 0.1f}, {0.95f, 0.1f}, {0.45f, 0.1f}}};
  return look;
}

}  // namespace brisko
