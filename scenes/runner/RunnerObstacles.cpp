#include "scenes/runner/RunnerObstacles.h"

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshShapes.h"
#include "runner/AutoRotatePortal.h"
#include "runner/DyanmicObs.h"
#include "runner/IllusionObs.h"
#include "runner/ObstacleHit.h"
#include "runner/RhythumObs.h"
#include "runner/StartRot.h"
#include "scenes/runner/RunnerMaterials.h"
#include "scenes/runner/RunnerTuning.h"
#include "scenes/kit/SceneParts.h"

namespace brisko {

namespace rt = runner_tuning;
using namespace scene_parts;

namespace {

// Obstacle units: four per world unit, in the frame of the slot an obstacle
// takes (third axis up, away from the path). The obstacle's origin is the
// slot, at the runner's height; its faces turn about the path's centre line,
// kAxisDepth below, and their running surface is kSurface above that line.
constexpr float kAxisDepth = rt::kRunnerHeight / rt::kObstacleScale;
constexpr float kSurface = rt::kTubeApothem / rt::kObstacleScale;
constexpr float kLane = 2.0f;
constexpr Vector3 kBlockSize{1.6f, 1.6f, 3.6f};
constexpr Vector3 kHidden{-500, -500, -500};

enum class Recipe { kBlock, kTwoBlocks, kUnderBar, kHurdle, kSpinner, kShuffle, kRhythm, kIllusion, kPortal };

struct ObstacleDef {
  Recipe recipe;
  float laneA = 0;
  float laneB = 0;
};

// Three sets of twelve: the first mostly single blocks, the last with the
// moving kinds, the spinning hurdle and the turn portal.
constexpr ObstacleDef kSets[RunnerObstacles::kCount] = {
    {Recipe::kBlock, 0},        {Recipe::kBlock, -kLane},        {Recipe::kBlock, kLane},
    {Recipe::kHurdle},          {Recipe::kTwoBlocks, -kLane, 0}, {Recipe::kUnderBar},
    {Recipe::kBlock, 0},        {Recipe::kTwoBlocks, 0, kLane},  {Recipe::kHurdle},
    {Recipe::kShuffle},         {Recipe::kBlock, kLane},         {Recipe::kRhythm},

    {Recipe::kTwoBlocks, -kLane, kLane}, {Recipe::kUnderBar},  {Recipe::kHurdle},
    {Recipe::kIllusion},                 {Recipe::kBlock, -kLane}, {Recipe::kShuffle},
    {Recipe::kTwoBlocks, 0, kLane},      {Recipe::kRhythm},    {Recipe::kUnderBar},
    {Recipe::kBlock, 0},                 {Recipe::kHurdle},    {Recipe::kIllusion},

    {Recipe::kShuffle},            {Recipe::kTwoBlocks, -kLane, 0}, {Recipe::kUnderBar},
    {Recipe::kRhythm},             {Recipe::kHurdle},               {Recipe::kIllusion},
    {Recipe::kTwoBlocks, 0, kLane}, {Recipe::kUnderBar},            {Recipe::kShuffle},
    {Recipe::kSpinner},            {Recipe::kBlock, kLane},         {Recipe::kPortal},
};

class ObstacleMaker {
 public:
  ObstacleMaker(Scene& scene, const RunnerMaterials& m, TrackAssetManager& assets)
      : mScene(scene), mMaterials(m), mAssets(assets) {}

  // A block a player must pass beside (or jump over), standing on the face's
  // running surface or, on a deck, at the deck's height.
  Transform& Block(Transform& face, float lane, const std::string& name) {
    return Block(face, lane, name, kSurface + kBlockSize.z / 2);
  }
  Transform& Block(Transform& parent, float lane, const std::string& name, float height) {
    const Vector3 size = kBlockSize;
    GameObject& piece = Child(mScene, name, &parent, {0, lane, height});
    AddRenderer(piece, Box(size), mMaterials.obstacle);
    AddBox(piece, size);
    piece.AddComponent<Obstacle>();
    piece.SetLayer(rt::kLayerObstacle);
    return piece.transform();
  }

  void UnderBar(Transform& face) {
    const Vector3 bar{1.2f, 7.4f, 3.4f};
    GameObject& piece = Child(mScene, "Bar", &face, {0, 0, kSurface + 2.6f + bar.z / 2});
    AddRenderer(piece, Box(bar), mMaterials.obstacle);
    AddBox(piece, bar);
    piece.AddComponent<ObstacleUnder>();
    piece.SetLayer(rt::kLayerObstacle);
    for (float side : {-1.0f, 1.0f}) {
      GameObject& post = Child(mScene, "Post", &face, {0, side * 3.9f, kSurface + 3.0f});
      AddRenderer(post, Box({0.6f, 0.4f, 6.0f}), mMaterials.obstacle);
    }
  }

  void Hurdle(Transform& face) {
    const Vector3 size{0.8f, 7.4f, 2.2f};
    GameObject& piece = Child(mScene, "Hurdle", &face, {0, 0, kSurface + size.z / 2});
    AddRenderer(piece, Box(size), mMaterials.pit);
    AddBox(piece, size);
    piece.AddComponent<ObstacleOverOrUnder>();
    piece.SetLayer(rt::kLayerObstacle);
  }

  // A hurdle's blade turning about the face's normal, over the rotating
  // pit's colour. Its volume is the square the blade sweeps, kept still (a
  // turning volume would be placed again every step): like a hurdle it is
  // jumped or rolled under in every lane.
  void Spinner(Transform& face) {
    const Vector3 blade{0.8f, 7.4f, 2.2f};
    GameObject& piece = Child(mScene, "Spinner", &face, {0, 0, kSurface + blade.z / 2});
    AddBox(piece, {blade.y, blade.y, blade.z});
    piece.AddComponent<ObstacleOverOrUnder>();
    piece.SetLayer(rt::kLayerObstacle);
    GameObject& turning = Child(mScene, "Blade", &piece.transform());
    AddRenderer(turning, Box(blade), mMaterials.rotatingPit);
    turning.AddComponent<StartRot>();
  }

  // The moving kinds put their pieces at third coordinate 0 (or hide them far
  // along it), so their pieces ride on a deck at a block's middle height.
  Transform& Deck(Transform& face) {
    return Child(mScene, "Deck", &face, {0, 0, kSurface + kBlockSize.z / 2}).transform();
  }
  Transform& DeckBlock(Transform& deck, float lane) { return Block(deck, lane, "Block", 0); }
  // The behaviours move their pieces to -2, 0 and 2; an empty marker is the gap.
  Transform& Gap(Transform& deck, float lane) { return Child(mScene, "Gap", &deck, {0, lane, 0}).transform(); }

  void Portal(Transform& obstacle, LerpMover& lerp) {
    GameObject& ring = Child(mScene, "Portal", &obstacle, {0, 0, -kAxisDepth});
    const float reach = kAxisDepth + 3;
    for (int side = 0; side < 4; ++side) {
      const bool vertical = side % 2 == 0;
      const float sign = side < 2 ? 1.0f : -1.0f;
      GameObject& bar = Child(mScene, "Frame", &ring.transform(),
                              vertical ? Vector3(0, sign * reach, 0) : Vector3(0, 0, sign * reach));
      AddRenderer(bar, Box(vertical ? Vector3(0.6f, 0.6f, 2 * reach) : Vector3(0.6f, 2 * reach, 0.6f)),
                  mMaterials.portalOutline);
    }
    AddBox(ring, {0.8f, 2 * reach, 2 * reach});
    ring.SetLayer(rt::kLayerObstacle);
    ring.AddComponent<AutoRotatePortal>().lerpMover = &lerp;
  }

  void Face(Transform& face, const ObstacleDef& def) {
    switch (def.recipe) {
      case Recipe::kBlock: Block(face, def.laneA, "Block"); break;
      case Recipe::kTwoBlocks:
        Block(face, def.laneA, "Block");
        Block(face, def.laneB, "Block");
        break;
      case Recipe::kUnderBar: UnderBar(face); break;
      case Recipe::kHurdle: Hurdle(face); break;
      case Recipe::kSpinner: Spinner(face); break;
      case Recipe::kShuffle: {
        Transform& deck = Deck(face);
        auto& shuffle = deck.gameObject().AddComponent<DyanmicObs>();
        shuffle.trackAssetManager = &mAssets;
        shuffle.ob_Ary = {&DeckBlock(deck, kLane), &DeckBlock(deck, 0), &Gap(deck, -kLane)};
        break;
      }
      case Recipe::kRhythm: {
        Transform& deck = Deck(face);
        auto& rhythm = deck.gameObject().AddComponent<RhythumObs>();
        rhythm.ob_Ary = {&DeckBlock(deck, -kLane), &DeckBlock(deck, 0)};
        break;
      }
      case Recipe::kIllusion: {
        Transform& deck = Deck(face);
        auto& illusion = deck.gameObject().AddComponent<IllusionObs>();
        illusion.Limit = 2;
        illusion.ob_Ary = {&DeckBlock(deck, -kLane), &DeckBlock(deck, kLane), &DeckBlock(deck, 0),
                           &DeckBlock(deck, 0)};
        break;
      }
      case Recipe::kPortal: break;
    }
  }

 private:
  std::shared_ptr<Mesh> Box(Vector3 size) { return MakeBoxMesh(size); }

  Scene& mScene;
  const RunnerMaterials& mMaterials;
  TrackAssetManager& mAssets;
};

}  // namespace

std::array<Transform*, RunnerObstacles::kCount> RunnerObstacles::Build(Scene& scene, Transform& root,
                                                                      const RunnerMaterials& m,
                                                                      TrackAssetManager& assets, LerpMover& lerp) {
  ObstacleMaker maker(scene, m, assets);
  std::array<Transform*, kCount> obstacles{};
  for (int n = 0; n < kCount; ++n) {
    const ObstacleDef& def = kSets[n];
    GameObject& obstacle = Child(scene, "Obstacle_" + std::to_string(n), &root, kHidden);
    obstacle.transform().SetLocalScale(Vector3(rt::kObstacleScale));
    if (def.recipe == Recipe::kPortal) {
      maker.Portal(obstacle.transform(), lerp);
    } else {
      for (int k = 0; k < kFaces; ++k) {
        GameObject& face = Child(scene, "Face_" + std::to_string(k), &obstacle.transform(), {0, 0, -kAxisDepth});
        face.transform().SetLocalEulerAngles({90.0f * static_cast<float>(k), 0, 0});
        maker.Face(face.transform(), def);
      }
    }
    obstacles[static_cast<size_t>(n)] = &obstacle.transform();
  }
  return obstacles;
}

}  // namespace brisko
