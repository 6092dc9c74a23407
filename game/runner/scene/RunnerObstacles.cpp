#include "game/runner/scene/RunnerObstacles.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"
#include "game/runner/AutoRotatePortal.h"
#include "game/runner/DyanmicObs.h"
#include "game/runner/IllusionObs.h"
#include "game/runner/ObstacleHit.h"
#include "game/runner/RhythumObs.h"
#include "game/runner/StartRot.h"
#include "game/runner/scene/RunnerMaterials.h"
#include "game/runner/scene/RunnerTuning.h"
#include "game/runner/scene/SightCulling.h"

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
constexpr Vector3 kUp{0, 0, 1};
constexpr float kSightReach = 70.0f;

enum class Recipe { kBlock, kTwoBlocks, kUnderBar, kHurdle, kSpinner, kShuffle, kRhythm, kIllusion, kPortal };

struct ObstacleDef {
  Recipe recipe;
  float laneA = 0;
  float laneB = 0;
};

// Three sets of twelve: the first mostly single blocks, the last with the
// moving kinds, the spinning hurdle and the turn portal.
constexpr ObstacleDef kSets[RunnerObstacles::kCount] = {
    {Recipe::kBlock, 0},
    {Recipe::kBlock, -kLane},
    {Recipe::kBlock, kLane},
    {Recipe::kHurdle},
    {Recipe::kTwoBlocks, -kLane, 0},
    {Recipe::kUnderBar},
    {Recipe::kBlock, 0},
    {Recipe::kTwoBlocks, 0, kLane},
    {Recipe::kHurdle},
    {Recipe::kShuffle},
    {Recipe::kBlock, kLane},
    {Recipe::kRhythm},

    {Recipe::kTwoBlocks, -kLane, kLane},
    {Recipe::kUnderBar},
    {Recipe::kHurdle},
    {Recipe::kIllusion},
    {Recipe::kBlock, -kLane},
    {Recipe::kShuffle},
    {Recipe::kTwoBlocks, 0, kLane},
    {Recipe::kRhythm},
    {Recipe::kUnderBar},
    {Recipe::kBlock, 0},
    {Recipe::kHurdle},
    {Recipe::kIllusion},

    {Recipe::kShuffle},
    {Recipe::kTwoBlocks, -kLane, 0},
    {Recipe::kUnderBar},
    {Recipe::kRhythm},
    {Recipe::kHurdle},
    {Recipe::kIllusion},
    {Recipe::kTwoBlocks, 0, kLane},
    {Recipe::kUnderBar},
    {Recipe::kShuffle},
    {Recipe::kSpinner},
    {Recipe::kBlock, kLane},
    {Recipe::kPortal},
};

// Each kind's colours, so that a glance tells them apart: a red and white
// post to go round, a yellow and black bar to roll under in the middle, an
// orange hurdle to jump or roll under, a magenta blade doing the same while
// it turns, and blocks that move: teal ones sliding across, green ones
// stepping along, violet ones that come and go.
const Color kWhite9{0.95f, 0.95f, 0.93f, 1};
const Color kDark{0.12f, 0.12f, 0.14f, 1};
const Color kSteel{0.55f, 0.58f, 0.63f, 1};
const Color kBlockRed{0.88f, 0.13f, 0.1f, 1};
const Color kBarYellow{1.0f, 0.8f, 0.08f, 1};
const Color kHurdleOrange{1.0f, 0.48f, 0.08f, 1};
const Color kSpinnerMagenta{0.92f, 0.18f, 0.62f, 1};
const Color kShuffleTeal{0.08f, 0.72f, 0.78f, 1};
const Color kRhythmGreen{0.5f, 0.85f, 0.12f, 1};
const Color kIllusionViolet{0.58f, 0.28f, 0.92f, 1};

glm::mat4 At(Vector3 position) { return glm::translate(glm::mat4(1), position); }

// An obstacle's look in two meshes: its body, lit by the theme's sun, and
// its white marks, which shine by themselves so they read on a night run.
struct Look {
  explicit Look(const std::string& name) : body((name + "Body").c_str()), marks((name + "Marks").c_str()) {}
  MeshBuilder body;
  MeshBuilder marks;
};
glm::mat4 TurnedAbout(Vector3 position, float degrees, Vector3 axis) {
  return At(position) * glm::mat4_cast(AngleAxisDegrees(degrees, axis));
}

// A chevron on an end of an obstacle (a face across the track, seen along
// x), its tip at `at`, pointing along `towards` (+y, -y, up +z or down -z),
// each arm `size` long.
void Chevron(MeshBuilder& m, Vector3 at, Vector3 towards, float size, Color colour) {
  const float pointing = towards.y != 0 ? (towards.y > 0 ? 0.0f : 180.0f) : (towards.z > 0 ? 90.0f : -90.0f);
  const float d = size / std::sqrt(2.0f);
  for (const float arm : {1.0f, -1.0f}) {
    // Each arm runs back from the tip at 45 degrees.
    m.SetPlacement(TurnedAbout(at, pointing, {1, 0, 0}) * TurnedAbout({0, -d / 2, arm * d / 2}, -45 * arm, {1, 0, 0}));
    m.Box({0, 0, 0}, {0.08f, size, size * 0.22f}, colour);
  }
  m.SetPlacement(glm::mat4(1));
}

// A stripe's colour, and whether it shines by itself (a mark) or is lit.
struct Stripe {
  Color colour;
  bool shines;
};

// A bar across the track at `centre`, `size` in all, in `count` stripes
// along it taking turns, `first` at both ends.
void StripedBar(Look& look, Vector3 centre, Vector3 size, int count, Stripe first, Stripe second) {
  for (int k = 0; k < count; ++k) {
    const Stripe& stripe = k % 2 == 0 ? first : second;
    const float y = -size.y / 2 + size.y * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
    (stripe.shines ? look.marks : look.body)
        .Box(centre + Vector3(0, y, 0), {size.x, size.y / static_cast<float>(count), size.z}, stripe.colour);
  }
}

// A question mark on an end of an obstacle, in cells of `cell`.
void QuestionMark(MeshBuilder& m, Vector3 at, float cell, Color colour) {
  static const char* const kRows[] = {".##.", "#..#", "..#.", ".#..", "....", ".#.."};
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 4; ++col) {
      if (kRows[row][col] != '#') continue;
      m.Box(at + Vector3(0, (static_cast<float>(col) - 1.5f) * cell, (2.5f - static_cast<float>(row)) * cell),
            {0.08f, cell, cell}, colour);
    }
  }
}

// A moving block's body and what marks its kind on the side facing the
// runner.
struct BlockMeshes {
  std::shared_ptr<Mesh> body, marks;
};
BlockMeshes MovingBlockMeshes(const char* name, Color colour, Recipe kind) {
  Look look(name);
  const Vector3 s = kBlockSize;
  look.body.Box({0, 0, 0}, s, colour);
  look.marks.Box({0, 0, s.z / 2 + 0.06f}, {s.x + 0.1f, s.y + 0.1f, 0.12f}, kWhite9);  // a lit cap
  look.body.Box({0, 0, -s.z / 2 + 0.15f}, {s.x + 0.08f, s.y + 0.08f, 0.3f}, kDark);   // its foot
  // On both ends: a mirrored quarter of the loop runs its slots the other
  // way, so either end may be the one the runner sees.
  for (const float end : {-1.0f, 1.0f}) {
    const Vector3 face{end * (s.x / 2 + 0.04f), 0, 0.2f};
    switch (kind) {
      case Recipe::kShuffle:  // it slides either way
        Chevron(look.marks, face + Vector3(0, 0.7f, 0), {0, 1, 0}, 0.5f, kWhite9);
        Chevron(look.marks, face + Vector3(0, -0.7f, 0), {0, -1, 0}, 0.5f, kWhite9);
        break;
      case Recipe::kRhythm:  // it steps the same way each beat
        Chevron(look.marks, face + Vector3(0, 0.05f, 0.5f), {0, 1, 0}, 0.5f, kWhite9);
        Chevron(look.marks, face + Vector3(0, 0.6f, 0.5f), {0, 1, 0}, 0.5f, kWhite9);
        look.body.Box(face + Vector3(0, 0, -0.7f), {0.08f, s.y, 0.25f}, kDark);
        break;
      default:  // you cannot tell which will be there
        QuestionMark(look.marks, face + Vector3(0, 0, 0.2f), 0.28f, kWhite9);
        break;
    }
  }
  return {look.body.Finish(), look.marks.Finish()};
}

class ObstacleMaker {
 public:
  ObstacleMaker(Scene& scene, const RunnerMaterials& m, TrackAssetManager& assets, SightCulling& sight)
      : mScene(scene),
        mMaterials(m),
        mAssets(assets),
        mSight(sight),
        mShuffleBlock(MovingBlockMeshes("ShuffleBlock", kShuffleTeal, Recipe::kShuffle)),
        mRhythmBlock(MovingBlockMeshes("RhythmBlock", kRhythmGreen, Recipe::kRhythm)),
        mIllusionBlock(MovingBlockMeshes("IllusionBlock", kIllusionViolet, Recipe::kIllusion)) {}

  // A red and white post a player must pass beside (or jump over), standing
  // on the face's running surface.
  void Post(Look& look, Transform& face, float lane) {
    const Vector3 size = kBlockSize;
    const Vector3 centre{0, lane, kSurface + size.z / 2};
    GameObject& piece = Child(mScene, "Block", &face, centre);
    AddBox(piece, size);
    piece.AddComponent<Obstacle>();
    piece.SetLayer(rt::kLayerObstacle);
    look.body.Box(centre, size, kBlockRed);
    for (const float band : {0.45f, 1.45f, 2.45f}) {
      look.marks.Box(centre + Vector3(0, 0, band - size.z / 2 + 0.25f), {size.x + 0.06f, size.y + 0.06f, 0.45f},
                     kWhite9);
    }
    look.marks.Box(centre + Vector3(0, 0, size.z / 2 + 0.08f), {size.x - 0.3f, size.y - 0.3f, 0.16f}, kWhite9);
    look.body.Box({0, lane, kSurface + 0.1f}, {size.x + 0.5f, size.y + 0.5f, 0.2f}, kDark);
  }

  // A striped bar over the middle lane, closed down to the ground over the
  // side lanes, which only a roll in the middle passes.
  void UnderBar(Look& look, Transform& face) {
    const Vector3 bar{1.2f, 7.4f, 3.4f};
    const float bottom = kSurface + 2.6f;
    GameObject& piece = Child(mScene, "Bar", &face, {0, 0, bottom + bar.z / 2});
    AddBox(piece, bar);
    piece.AddComponent<ObstacleUnder>();
    piece.SetLayer(rt::kLayerObstacle);
    StripedBar(look, {0, 0, bottom + bar.z / 2}, bar, 8, {kBarYellow, true}, {kDark, false});
    for (const float end : {-1.0f, 1.0f}) {
      Chevron(look.marks, {end * (bar.x / 2 + 0.04f), 0, bottom + 0.6f}, {0, 0, -1}, 1.3f, kWhite9);
    }
    for (const float side : {-1.0f, 1.0f}) {
      look.body.Box({0, side * 3.9f, kSurface + 3.0f}, {0.6f, 0.5f, 6.0f}, kSteel);
      // The side lane's panel, under the bar, framed in yellow.
      const float inner = 1.15f;
      const float outer = 3.65f;
      const float middle = side * (inner + outer) / 2;
      look.body.Box({0, middle, kSurface + 1.3f}, {0.5f, outer - inner, 2.6f}, {0.22f, 0.24f, 0.28f, 1});
      look.marks.Box({0, middle, kSurface + 2.45f}, {0.54f, outer - inner, 0.25f}, kBarYellow);
      look.marks.Box({0, side * (inner + 0.12f), kSurface + 1.3f}, {0.54f, 0.25f, 2.6f}, kBarYellow);
      look.marks.Box({0, middle, kSurface + 1.2f}, {0.56f, (outer - inner) * 0.6f, 0.4f}, kBlockRed);
    }
  }

  // A low orange and white rail on two legs: over it with a jump, or under
  // it with a roll; the ground under it is the pit's colour.
  void Hurdle(Look& look, Transform& face, std::vector<Component*>& parts) {
    const Vector3 size{0.8f, 7.4f, 2.2f};
    GameObject& piece = Child(mScene, "Hurdle", &face, {0, 0, kSurface + size.z / 2});
    AddBox(piece, size);
    piece.AddComponent<ObstacleOverOrUnder>();
    piece.SetLayer(rt::kLayerObstacle);
    StripedBar(look, {0, 0, kSurface + size.z - 0.45f}, {size.x, size.y, 0.9f}, 7, {kHurdleOrange, false},
               {kWhite9, true});
    for (const float side : {-1.0f, 1.0f}) {
      look.marks.Box({0, side * (size.y / 2 - 0.2f), kSurface + size.z / 2}, {0.5f, 0.4f, size.z}, kWhite9);
      look.body.Box({0, side * (size.y / 2 - 0.2f), kSurface + 0.1f}, {1.8f, 0.5f, 0.2f}, kDark);
    }
    parts.push_back(&AddRenderer(Child(mScene, "Pit", &face, {0, 0, kSurface + 0.03f}),
                                 MakeBoxMesh({2.4f, size.y, 0.06f}), mMaterials.pit));
  }

  // A hurdle's blade turning about the face's normal, over a disc of the
  // rotating pit's colour. Its volume is the square the blade sweeps, kept
  // still (a turning volume would be placed again every step): like a
  // hurdle it is jumped or rolled under in every lane.
  void Spinner(Look& look, Transform& face, std::vector<Component*>& parts) {
    const Vector3 blade{0.8f, 7.4f, 2.2f};
    GameObject& piece = Child(mScene, "Spinner", &face, {0, 0, kSurface + blade.z / 2});
    AddBox(piece, {blade.y, blade.y, blade.z});
    piece.AddComponent<ObstacleOverOrUnder>();
    piece.SetLayer(rt::kLayerObstacle);
    look.body.Box({0, 0, kSurface + blade.z / 2}, {0.7f, 0.7f, blade.z + 0.3f}, kDark);  // the hub
    GameObject& turning = Child(mScene, "Blade", &piece.transform());
    Look bladeLook("SpinnerBlade");
    StripedBar(bladeLook, {0, 0, 0.45f}, {blade.x, blade.y, 0.9f}, 7, {kSpinnerMagenta, false}, {kWhite9, true});
    if (!mSpinnerBlade) {
      mSpinnerBlade = bladeLook.body.Finish();
      mSpinnerMarks = bladeLook.marks.Finish();
    }
    parts.push_back(&AddRenderer(turning, mSpinnerBlade, mMaterials.painted));
    parts.push_back(&AddRenderer(Child(mScene, "Marks", &turning.transform()), mSpinnerMarks, mMaterials.marks));
    turning.AddComponent<StartRot>();
    GameObject& disc = Child(mScene, "RotatingPit", &face, {0, 0, kSurface + 0.03f});
    if (!mSpinnerPit) {
      MeshBuilder discLook("RotatingPitDisc");
      discLook.Ellipsoid({0, 0, 0}, {blade.y / 2, blade.y / 2, 0.05f}, kWhite, 2, 16);
      mSpinnerPit = discLook.Finish();
    }
    parts.push_back(&AddRenderer(disc, mSpinnerPit, mMaterials.rotatingPit));
  }

  // The moving kinds put their pieces at third coordinate 0 (or hide them far
  // along it), so their pieces ride on a deck at a block's middle height,
  // over a slot across the lanes in the track's own colour.
  Transform& Deck(Transform& face, std::vector<Component*>& parts) {
    parts.push_back(&AddRenderer(Child(mScene, "Slot", &face, {0, 0, kSurface + 0.05f}),
                                 MakeBoxMesh({kBlockSize.x + 0.6f, 3 * kLane + kBlockSize.y, 0.1f}),
                                 mMaterials.obstacle));
    return Child(mScene, "Deck", &face, {0, 0, kSurface + kBlockSize.z / 2}).transform();
  }
  Transform& DeckBlock(Transform& deck, float lane, const BlockMeshes& look) {
    GameObject& piece = Child(mScene, "Block", &deck, {0, lane, 0});
    AddBox(piece, kBlockSize);
    piece.AddComponent<Obstacle>();
    piece.SetLayer(rt::kLayerObstacle);
    // Each piece is seen, or not, on its own: an illusion hides its pieces far off.
    MeshRenderer& body = AddRenderer(piece, look.body, mMaterials.painted);
    MeshRenderer& marks = AddRenderer(Child(mScene, "Marks", &piece.transform()), look.marks, mMaterials.marks);
    mSight.Add(piece.transform(), kUp, kSightReach, {&body, &marks});
    return piece.transform();
  }
  // The behaviours move their pieces to -2, 0 and 2; an empty marker is the gap.
  Transform& Gap(Transform& deck, float lane) { return Child(mScene, "Gap", &deck, {0, lane, 0}).transform(); }

  // A glowing square frame round the whole tube: passing through it turns
  // the track a quarter. The gate's volume goes on with the runner once
  // passed; the frame stays where it stands.
  void Portal(Transform& obstacle, LerpMover& lerp) {
    GameObject& ring = Child(mScene, "Portal", &obstacle, {0, 0, -kAxisDepth});
    const float reach = kAxisDepth + 3;
    AddBox(ring, {0.8f, 2 * reach, 2 * reach});
    ring.SetLayer(rt::kLayerObstacle);
    ring.AddComponent<AutoRotatePortal>().lerpMover = &lerp;

    GameObject& gate = Child(mScene, "PortalLook", &obstacle, {0, 0, -kAxisDepth});
    MeshBuilder frame("PortalFrame");
    MeshBuilder trim("PortalTrim");
    for (int side = 0; side < 4; ++side) {
      const bool vertical = side % 2 == 0;
      const float sign = side < 2 ? 1.0f : -1.0f;
      const Vector3 at = vertical ? Vector3(0, sign * reach, 0) : Vector3(0, 0, sign * reach);
      frame.Box(at, vertical ? Vector3(0.8f, 0.8f, 2 * reach + 0.8f) : Vector3(0.8f, 2 * reach + 0.8f, 0.8f), kWhite);
      const Vector3 inside = at * ((reach - 0.7f) / reach);
      trim.Box(inside, vertical ? Vector3(0.5f, 0.4f, 2 * reach - 1.4f) : Vector3(0.5f, 2 * reach - 1.4f, 0.4f), kWhite);
    }
    std::vector<Component*> parts;
    parts.push_back(&AddRenderer(Child(mScene, "Frame", &gate.transform()), frame.Finish(), mMaterials.portalGlow));
    parts.push_back(&AddRenderer(Child(mScene, "Trim", &gate.transform()), trim.Finish(), mMaterials.portalOutline));
    GameObject& veil = Child(mScene, "Veil", &gate.transform());
    veil.transform().SetLocalRotation(AngleAxisDegrees(90, {0, 1, 0}));
    parts.push_back(&AddRenderer(veil, MakeQuadMesh({2 * reach, 2 * reach}), mMaterials.portalVeil));
    mSight.Add(gate.transform(), {0, 0, 0}, kSightReach, std::move(parts));
  }

  void Face(Transform& face, const ObstacleDef& def) {
    Look look("ObstacleFace");
    std::vector<Component*> parts;
    switch (def.recipe) {
      case Recipe::kBlock: Post(look, face, def.laneA); break;
      case Recipe::kTwoBlocks:
        Post(look, face, def.laneA);
        Post(look, face, def.laneB);
        break;
      case Recipe::kUnderBar: UnderBar(look, face); break;
      case Recipe::kHurdle: Hurdle(look, face, parts); break;
      case Recipe::kSpinner: Spinner(look, face, parts); break;
      case Recipe::kShuffle: {
        Transform& deck = Deck(face, parts);
        auto& shuffle = deck.gameObject().AddComponent<DyanmicObs>();
        shuffle.trackAssetManager = &mAssets;
        shuffle.ob_Ary = {&DeckBlock(deck, kLane, mShuffleBlock), &DeckBlock(deck, 0, mShuffleBlock),
                          &Gap(deck, -kLane)};
        break;
      }
      case Recipe::kRhythm: {
        Transform& deck = Deck(face, parts);
        auto& rhythm = deck.gameObject().AddComponent<RhythumObs>();
        rhythm.ob_Ary = {&DeckBlock(deck, -kLane, mRhythmBlock), &DeckBlock(deck, 0, mRhythmBlock)};
        break;
      }
      case Recipe::kIllusion: {
        Transform& deck = Deck(face, parts);
        auto& illusion = deck.gameObject().AddComponent<IllusionObs>();
        illusion.Limit = 2;
        illusion.ob_Ary = {&DeckBlock(deck, -kLane, mIllusionBlock), &DeckBlock(deck, kLane, mIllusionBlock),
                           &DeckBlock(deck, 0, mIllusionBlock), &DeckBlock(deck, 0, mIllusionBlock)};
        break;
      }
      case Recipe::kPortal: break;
    }
    // The face's still parts in two meshes, drawn in two calls; every face
    // of an obstacle of the same kind looks the same in its own frame, so
    // they share the meshes.
    FaceMeshes& shared = mFaceMeshes[{static_cast<int>(def.recipe), def.laneA, def.laneB}];
    if (!shared.body && look.body.vertexCount() > 0) shared.body = look.body.Finish();
    if (!shared.marks && look.marks.vertexCount() > 0) shared.marks = look.marks.Finish();
    if (shared.body) parts.push_back(&AddRenderer(Child(mScene, "Look", &face), shared.body, mMaterials.painted));
    if (shared.marks) parts.push_back(&AddRenderer(Child(mScene, "Marks", &face), shared.marks, mMaterials.marks));
    if (!parts.empty()) mSight.Add(face, kUp, kSightReach, std::move(parts));
  }

 private:
  Scene& mScene;
  const RunnerMaterials& mMaterials;
  TrackAssetManager& mAssets;
  SightCulling& mSight;
  BlockMeshes mShuffleBlock, mRhythmBlock, mIllusionBlock;
  struct FaceMeshes {
    std::shared_ptr<Mesh> body, marks;
  };
  std::map<std::tuple<int, float, float>, FaceMeshes> mFaceMeshes;
  std::shared_ptr<Mesh> mSpinnerBlade, mSpinnerMarks, mSpinnerPit;
};

}  // namespace

std::array<Transform*, RunnerObstacles::kCount> RunnerObstacles::Build(Scene& scene, Transform& root,
                                                                       const RunnerMaterials& m,
                                                                       TrackAssetManager& assets, LerpMover& lerp,
                                                                       SightCulling& sight) {
  ObstacleMaker maker(scene, m, assets, sight);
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
