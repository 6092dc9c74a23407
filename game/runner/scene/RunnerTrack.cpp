#include "game/runner/scene/RunnerTrack.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ShadowBlob.h"
#include "game/common/kit/DrawnSpin.h"
#include "game/common/kit/SceneParts.h"
#include "game/runner/Coins1.h"
#include "game/runner/CoinsRef.h"
#include "game/runner/PathPatch.h"
#include "game/runner/PowerUpPickup.h"
#include "game/runner/controls/HSV.h"
#include "game/runner/scene/DecorationChunks.h"
#include "game/runner/scene/PickupShapes.h"
#include "game/runner/scene/RunnerMaterials.h"
#include "game/runner/scene/RunnerObstacles.h"
#include "game/runner/scene/RunnerTuning.h"
#include "game/runner/scene/SightCulling.h"
#include "game/runner/scene/TrackPieces.h"

namespace brisko {

namespace rt = runner_tuning;
using namespace scene_parts;

namespace {

constexpr Vector3 kPickupHidden{-1000, -1000, -1000};
constexpr Vector3 kPatchHidden{-300, 0, 0};
constexpr Vector3 kGateHidden{-500, 0, 0};
// A placed piece's origin is the loop's middle, at most about 120 from the
// camera; a parked one is at least 180 away.
constexpr float kPieceReach = 160.0f;
constexpr float kPickupSize = 0.6f;
constexpr float kSightReach = 70.0f;

// A pickup is a ring of four copies round the path, like an obstacle, so it
// can be taken on whichever face a turn has put the runner. Its origin is
// the attach point it takes, at the runner's height above the path's centre
// line; in world-sized units (it undoes the chunk's scale). Each copy
// stands on its face, turning slowly, in a halo, over its shadow.
template <class Kind>
Transform& AddPickup(Scene& scene, Transform& root, const char* name, std::shared_ptr<Mesh> shape,
                     std::shared_ptr<Material> glow, const RunnerMaterials& m, SFX_C& flash, SightCulling& sight) {
  GameObject& pickup = Child(scene, name, &root, kPickupHidden);
  pickup.transform().SetLocalScale(Vector3(1.0f / rt::kPieceScale));
  pickup.SetLayer(rt::kLayerPickup);
  const auto halo = MakeQuadMesh({0.95f, 0.95f});
  const Vector3 axis(0, 0, -rt::kRunnerHeight);
  for (int face = 0; face < RunnerObstacles::kFaces; ++face) {
    const Quaternion turn = AngleAxisDegrees(90.0f * static_cast<float>(face), {1, 0, 0});
    const Vector3 centre = axis + turn * -axis;
    GameObject& copy = Child(scene, "Face_" + std::to_string(face), &pickup.transform(), centre);
    copy.transform().SetLocalRotation(turn);
    GameObject& spin = Child(scene, "Shape", &copy.transform());
    MeshRenderer& body = AddRenderer(spin, shape, m.painted);
    spin.AddComponent<DrawnSpin>();
    // The halo faces back along the track, where the camera is.
    GameObject& haloObject = Child(scene, "Halo", &copy.transform());
    haloObject.transform().SetLocalRotation(AngleAxisDegrees(90, {0, 1, 0}));
    MeshRenderer& haloRenderer = AddRenderer(haloObject, halo, glow);
    auto& shadow = copy.AddComponent<ShadowBlob>();
    shadow.normal = {0, 0, 1};
    shadow.offset = {0, 0, rt::kTubeApothem - rt::kRunnerHeight};
    shadow.radius = 0.26f;
    sight.Add(copy.transform(), {0, 0, 1}, kSightReach, {&body, &haloRenderer, &shadow});
    AddBox(pickup, Vector3(kPickupSize), centre);
  }
  auto& kind = pickup.AddComponent<Kind>();
  kind.Flash = &flash;
  return pickup.transform();
}

}  // namespace

RunnerTrack AddRunnerTrack(Scene& scene, const RunnerMaterials& m, const ArcPath& quarter, TrackAssetManager& assets,
                           LerpMover& lerp, Transform& follower, Transform& coinTarget, SFX_C& flash,
                           SightCulling& sight) {
  RunnerTrack track;
  // 30 pieces in three groups of ten variants.
  GameObject& pieces = scene.CreateObject("Track");
  for (int g = 0; g < TrackPieces::kGroups; ++g) {
    TrackPieces::Meshes looks[2];
    for (int variant = 0; variant < TrackPieces::kVariants; ++variant) {
      const int index = g * TrackPieces::kVariants + variant;
      GameObject& piece = Child(scene, "Piece_" + std::to_string(index), &pieces.transform(), kPatchHidden);
      piece.transform().SetLocalScale({-rt::kPieceScale, rt::kPieceScale, -rt::kPieceScale});
      // Variants of a group look alike but for their rails: odd and even
      // ones share their meshes.
      if (variant < 2) looks[variant % 2] = TrackPieces::MakeMeshes(quarter, g, variant);
      const TrackPieces::Meshes& meshes = looks[variant % 2];
      MeshRenderer& road = AddRenderer(piece, meshes.road, m.track);
      MeshRenderer& marks = AddRenderer(Child(scene, "Marks", &piece.transform()), meshes.marks, m.marks);
      // Placed at the origin, parked far off: only the placed ones are drawn.
      sight.Add(piece.transform(), {0, 0, 0}, kPieceReach, {&road, &marks});
      auto& patch = piece.AddComponent<PathPatch>();
      patch.ID = index;
      patch.PathData = g;
      track.pieces[static_cast<size_t>(index)] = &patch;
    }
  }
  GameObject& decor = scene.CreateObject("Decoration");
  track.chunks = DecorationChunks::Build(scene, decor.transform(), quarter, m, coinTarget, sight);
  GameObject& obstacles = scene.CreateObject("Obstacles");
  track.obstacles = RunnerObstacles::Build(scene, obstacles.transform(), m, assets, lerp, sight);
  // The turn portal joins the runner's follower once passed.
  MakeRoomForOneChild(follower, Child(scene, "Spacer", &obstacles.transform()).transform());

  GameObject& pickups = scene.CreateObject("Pickups");
  Transform& holder = pickups.transform();
  track.magnet = &AddPickup<ObMagnet>(scene, holder, "Magnet", PickupShapes::Magnet(), m.pickupGlow[0], m, flash, sight);
  track.shield = &AddPickup<ObShield>(scene, holder, "Shield", PickupShapes::Shield(), m.pickupGlow[1], m, flash, sight);
  track.boost = &AddPickup<ObBoost>(scene, holder, "Boost", PickupShapes::Boost(), m.pickupGlow[2], m, flash, sight);
  track.cashMachine =
      &AddPickup<ObATM>(scene, holder, "CashMachine", PickupShapes::CashMachine(), m.pickupGlow[3], m, flash, sight);
  Child(scene, "CoinReference", nullptr, {0, 0, 1000}).AddComponent<CoinsRef>();

  // The lap gate: two posts and a beam, with a coin flipping above it.
  GameObject& gate = Child(scene, "Gate", nullptr, kGateHidden);
  for (float x : {-4.0f, 4.0f}) {
    AddRenderer(Child(scene, "Post", &gate.transform(), {x, 0, 1.0f}), MakeBoxMesh({0.5f, 0.5f, 8.0f}), m.gate);
  }
  AddRenderer(Child(scene, "Beam", &gate.transform(), {0, 0, -3.0f}), MakeBoxMesh({8.5f, 0.6f, 0.6f}), m.gate);
  GameObject& gateCoin = Child(scene, "GateCoin", &gate.transform(), {0, 0, -4.6f});
  AddRenderer(gateCoin, MakeBoxMesh({1.4f, 0.2f, 1.4f}), m.game.coin);
  gateCoin.AddComponent<Coins1>();
  // Its colour can be tinted by hue; nothing in the run asks for it yet.
  gate.AddComponent<HSV>().HSV_MAT = m.gate;
  track.gate = &gate.transform();
  return track;
}

}  // namespace brisko
