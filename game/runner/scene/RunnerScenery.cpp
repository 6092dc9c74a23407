#include "game/runner/scene/RunnerScenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"
#include "game/runner/scene/RunnerLoop.h"
#include "game/runner/scene/RunnerMaterials.h"
#include "game/runner/scene/SceneryProps.h"
#include "game/runner/scene/SightCulling.h"

namespace brisko {

using namespace scene_parts;
namespace props = scenery_props;

namespace {

// The sea's top, below the loop's centre line (the world's up is -z).
constexpr float kSeaDepth = 3.25f;
// Along the loop, a segment's props are placed from its own hash.
constexpr float kSegment = 5.0f;
// Nothing nearer the loop's centre line than this: the camera swings this
// far out when the runner takes a side face of the tube.
constexpr float kClearance = 10.0f;
constexpr float kNearBand = 26.0f;  // how far beyond the clearance the near props spread
// A tile is drawn while its middle is this near the camera: the mist's
// reach for the scenery's material (1.8 x 40, fading from 1.8 x 35) and half a tile's diagonal.
constexpr float kTileSight = 90.0f;
constexpr float kRibRadius = 8.5f;
// The far meshes' origin lies this deep under the sea (their shapes raised
// as much): the opaque pass draws near to far by origin, so they come after
// whatever stands in front of them and shade only the pixels left.
constexpr float kFarOriginDepth = 400.0f;

enum class Kind { kPalm, kRoundTree, kPine, kBlock, kHut, kDome };
constexpr int kKinds = 6;
enum class Far { kPeaks, kSkyline };

// A theme's landscape: which props stand on its shore (out of the sum of
// `mix`), its colours, and what stands far off.
struct Recipe {
  int mix[kKinds];  // palms, round trees, pines, blocks, huts, domes
  float blockHeight;
  float litShare;  // of the windows, those alight
  Color hill;
  props::PropColours colours;
  Far far;
  Color farColour, farCap;
  Color rib;
};

constexpr Color kStone{0.74f, 0.69f, 0.6f, 1};
constexpr Color kDarkGlass{0.22f, 0.27f, 0.36f, 1};
constexpr Color kLamp{1.0f, 0.84f, 0.45f, 1};

constexpr Recipe kRecipes[RunnerScenery::kThemes] = {
    // clear day: a palm coast with huts, green hills, blue peaks far off
    {{6, 1, 0, 0, 2, 1},
     10,
     0.4f,
     {0.35f, 0.56f, 0.3f, 1},
     {{0.5f, 0.36f, 0.22f, 1}, {0.24f, 0.6f, 0.26f, 1}, {0.93f, 0.87f, 0.72f, 1}, {0.76f, 0.36f, 0.2f, 1}, kDarkGlass},
     Far::kPeaks,
     {0.55f, 0.66f, 0.8f, 1},
     {0.9f, 0.93f, 0.97f, 1},
     kStone},
    // hazy: old white domes among trees on ochre hills
    {{2, 3, 0, 0, 1, 2},
     8,
     0.3f,
     {0.62f, 0.54f, 0.36f, 1},
     {{0.45f, 0.34f, 0.24f, 1}, {0.36f, 0.48f, 0.26f, 1}, {0.93f, 0.91f, 0.86f, 1}, {0.62f, 0.56f, 0.46f, 1}, kDarkGlass},
     Far::kPeaks,
     {0.62f, 0.64f, 0.56f, 1},
     {0.78f, 0.78f, 0.7f, 1},
     {0.7f, 0.6f, 0.45f, 1}},
    // night city: towers with lit windows, a skyline beyond
    {{1, 1, 0, 8, 0, 0},
     22,
     0.55f,
     {0.2f, 0.22f, 0.26f, 1},
     {{0.3f, 0.26f, 0.2f, 1}, {0.16f, 0.3f, 0.22f, 1}, {0.36f, 0.38f, 0.47f, 1}, {0.2f, 0.2f, 0.26f, 1}, kLamp},
     Far::kSkyline,
     {0.13f, 0.13f, 0.24f, 1},
     {0.2f, 0.2f, 0.32f, 1},
     {0.52f, 0.57f, 0.68f, 1}},
    // green hills: woods of round trees and pines, farm huts
    {{1, 4, 3, 0, 2, 0},
     8,
     0.3f,
     {0.3f, 0.6f, 0.3f, 1},
     {{0.42f, 0.3f, 0.2f, 1}, {0.2f, 0.5f, 0.22f, 1}, {0.9f, 0.84f, 0.7f, 1}, {0.55f, 0.3f, 0.2f, 1}, kDarkGlass},
     Far::kPeaks,
     {0.42f, 0.56f, 0.52f, 1},
     {0.72f, 0.8f, 0.76f, 1},
     {0.56f, 0.5f, 0.42f, 1}},
    // night: a village of huts with lit doors under palms
    {{5, 1, 0, 0, 4, 0},
     8,
     0.6f,
     {0.18f, 0.26f, 0.2f, 1},
     {{0.4f, 0.3f, 0.22f, 1}, {0.2f, 0.4f, 0.24f, 1}, {0.7f, 0.62f, 0.5f, 1}, {0.45f, 0.3f, 0.22f, 1}, kLamp},
     Far::kPeaks,
     {0.13f, 0.13f, 0.26f, 1},
     {0.3f, 0.3f, 0.42f, 1},
     {0.46f, 0.43f, 0.4f, 1}},
    // dusk: palms and a small town before purple hills
    {{5, 1, 0, 2, 2, 0},
     12,
     0.35f,
     {0.46f, 0.36f, 0.46f, 1},
     {{0.42f, 0.3f, 0.24f, 1}, {0.26f, 0.44f, 0.3f, 1}, {0.86f, 0.76f, 0.7f, 1}, {0.6f, 0.32f, 0.28f, 1}, kLamp},
     Far::kPeaks,
     {0.52f, 0.42f, 0.52f, 1},
     {0.86f, 0.72f, 0.72f, 1},
     kStone},
    // sunset: a warm town of blocks and domes, a skyline against the sun
    {{4, 0, 0, 4, 0, 2},
     14,
     0.3f,
     {0.7f, 0.5f, 0.32f, 1},
     {{0.45f, 0.3f, 0.2f, 1}, {0.34f, 0.5f, 0.22f, 1}, {0.95f, 0.8f, 0.6f, 1}, {0.7f, 0.36f, 0.22f, 1}, kLamp},
     Far::kSkyline,
     {0.74f, 0.55f, 0.42f, 1},
     {0.85f, 0.66f, 0.5f, 1},
     {0.7f, 0.55f, 0.4f, 1}},
    // overcast: pines, round trees and grey blocks
    {{0, 3, 4, 3, 0, 0},
     12,
     0.2f,
     {0.42f, 0.5f, 0.42f, 1},
     {{0.38f, 0.3f, 0.24f, 1}, {0.24f, 0.4f, 0.28f, 1}, {0.66f, 0.68f, 0.7f, 1}, {0.36f, 0.38f, 0.42f, 1}, kDarkGlass},
     Far::kPeaks,
     {0.56f, 0.6f, 0.63f, 1},
     {0.82f, 0.85f, 0.88f, 1},
     {0.6f, 0.6f, 0.62f, 1}},
};

// The scenery's own dice: a hash of where it is asked from, so a change in
// one theme or segment moves nothing else.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : mState(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  std::uint64_t Next() {
    std::uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }
  float Range(float from, float to) { return from + (to - from) * Unit(); }

 private:
  std::uint64_t mState;
};

std::uint64_t Key(int theme, int layer, int index) {
  return (static_cast<std::uint64_t>(theme) << 48) ^ (static_cast<std::uint64_t>(layer) << 32) ^
         static_cast<std::uint64_t>(index);
}

float DistanceToLoop(const std::vector<Vector2>& loop, Vector2 p) {
  float best = 1e9f;
  for (size_t i = 0; i < loop.size(); ++i) {
    const Vector2 a = loop[i];
    const Vector2 b = loop[(i + 1) % loop.size()];
    const Vector2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    best = std::min(best, glm::length(p - (a + ab * t)));
  }
  return best;
}

Kind PickKind(const Recipe& r, Dice& dice) {
  int total = 0;
  for (const int w : r.mix) total += w;
  int roll = static_cast<int>(dice.Unit() * static_cast<float>(total));
  for (int k = 0; k < kKinds; ++k) {
    roll -= r.mix[k];
    if (roll < 0) return static_cast<Kind>(k);
  }
  return Kind::kPalm;
}

// How far a prop of this kind reaches from its foot.
float Footprint(Kind kind) {
  switch (kind) {
    case Kind::kBlock: return 5;
    case Kind::kDome: return 6;
    case Kind::kPalm: return 3;
    default: return 2.5f;
  }
}

// The near props of each tile, gathered before they become meshes.
struct Tile {
  Vector2 centre;
  MeshBuilder solid{"ScenerySolid"};
  MeshBuilder lights{"SceneryLights"};
};

class TileSet {
 public:
  Tile& At(Vector2 p) {
    const std::pair<int, int> key{static_cast<int>(std::floor(p.x / RunnerScenery::kTile)),
                                  static_cast<int>(std::floor(p.y / RunnerScenery::kTile))};
    auto& tile = mTiles[key];
    if (!tile) {
      tile = std::make_unique<Tile>();
      tile->centre = (Vector2(static_cast<float>(key.first), static_cast<float>(key.second)) + 0.5f) *
                     RunnerScenery::kTile;
    }
    return *tile;
  }
  std::map<std::pair<int, int>, std::unique_ptr<Tile>>& tiles() { return mTiles; }

 private:
  std::map<std::pair<int, int>, std::unique_ptr<Tile>> mTiles;
};

// A placement at `p` on the ground (z up) turned `yaw` about the up, relative to `origin`.
glm::mat4 Standing(Vector2 p, Vector2 origin, float yaw) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), Vector3(p - origin, 0)), yaw, Vector3(0, 0, 1));
}

// `inland`: 0 at the shore nearest the loop, 1 at the band's far side.
void AddProp(Tile& tile, Kind kind, Vector2 p, float inland, const Recipe& r, Dice& dice) {
  const glm::mat4 at = Standing(p, tile.centre, dice.Range(0, 6.283f));
  switch (kind) {
    case Kind::kPalm: props::Palm(tile.solid, at, dice.Range(5, 9), r.colours); break;
    case Kind::kRoundTree: props::RoundTree(tile.solid, at, dice.Range(4, 7), r.colours); break;
    case Kind::kPine: props::Pine(tile.solid, at, dice.Range(6, 10), r.colours); break;
    case Kind::kBlock: {
      // Lower by the shore, taller inland, so the nearest never walls the view.
      const float height = dice.Range(0.5f, 1.0f) * r.blockHeight * (0.45f + 0.55f * inland);
      const int floors = std::max(1, static_cast<int>(height / 2.6f));
      props::Block(tile.solid, tile.lights, at, {dice.Range(4, 8), dice.Range(4, 7), height}, floors, r.litShare,
                   static_cast<unsigned>(dice.Next()), r.colours);
      break;
    }
    case Kind::kHut:
      props::Hut(tile.solid, tile.lights, at, dice.Range(2.5f, 4), dice.Unit() < r.litShare, r.colours);
      break;
    case Kind::kDome: props::Dome(tile.solid, at, dice.Range(3, 5.5f), r.colours); break;
  }
}

// Props along both shores of the loop, a few per segment, and hills behind them.
void PlaceNear(TileSet& tiles, int theme, const ArcPath& path, const std::vector<Vector2>& loop) {
  const Recipe& r = kRecipes[theme];
  const int segments = static_cast<int>(path.length() / kSegment);
  for (int s = 0; s < segments; ++s) {
    Dice dice(Key(theme, 1, s));
    for (const float side : {-1.0f, 1.0f}) {
      const int count = 1 + static_cast<int>(dice.Unit() * 2.5f);
      for (int k = 0; k < count; ++k) {
        const Kind kind = PickKind(r, dice);
        const float arc = (static_cast<float>(s) + dice.Unit()) * kSegment;
        const Vector2 t = path.TangentAt(arc);
        const float u = dice.Unit();
        const float out = kClearance + Footprint(kind) + u * u * kNearBand;
        const Vector2 p = path.PointAt(arc) + Vector2(-t.y, t.x) * (side * out);
        if (DistanceToLoop(loop, p) < kClearance + Footprint(kind)) continue;
        AddProp(tiles.At(p), kind, p, u * u, r, dice);
      }
      // A hill behind every other segment's props.
      if (s % 2 == 0) {
        const Vector3 radii{dice.Range(8, 16), dice.Range(7, 13), dice.Range(4, 9)};
        const float arc = (static_cast<float>(s) + dice.Unit()) * kSegment;
        const Vector2 t = path.TangentAt(arc);
        const float out = kClearance + radii.x + dice.Range(6, 18);
        const Vector2 p = path.PointAt(arc) + Vector2(-t.y, t.x) * (side * out);
        if (DistanceToLoop(loop, p) < kClearance + radii.x * 0.8f) continue;
        Tile& tile = tiles.At(p);
        const float f = dice.Range(0.85f, 1.1f);
        props::Hill(tile.solid, Standing(p, tile.centre, dice.Range(0, 6.283f)), radii,
                    {r.hill.r * f, r.hill.g * f, r.hill.b * f, 1});
      }
    }
  }
}

// The arc of the loop nearest `point`.
float NearestArc(const ArcPath& path, Vector2 point) {
  float best = 0, nearest = 1e9f;
  for (float arc = 0; arc < path.length(); arc += 0.5f) {
    const float d = glm::length(path.PointAt(arc) - point);
    if (d < nearest) nearest = d, best = arc;
  }
  return best;
}

// Ribs round the loop through the middle of each of its four turns.
void PlaceTunnels(TileSet& tiles, int theme, const ArcPath& path) {
  const Recipe& r = kRecipes[theme];
  constexpr float kCornerMiddle = 21.2f;  // a turn's middle, from its circle's centre's corner of the loop box
  for (const Vector2 corner : {Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1), Vector2(-1, -1)}) {
    const Vector2 middle = corner * Vector2(70.0f + kCornerMiddle, 24.5f + kCornerMiddle);
    const float best = NearestArc(path, middle);
    for (int k = -2; k <= 2; ++k) {
      const float arc = best + 3.0f * static_cast<float>(k);
      const Vector2 p = path.PointAt(arc);
      const Vector2 t = path.TangentAt(arc);
      Tile& tile = tiles.At(p);
      glm::mat4 at(1.0f);
      at[0] = glm::vec4(t, 0, 0);
      at[1] = glm::vec4(-t.y, t.x, 0, 0);
      at[3] = glm::vec4(p - tile.centre, kSeaDepth, 1);
      props::Rib(tile.solid, at, kRibRadius, k == -2 || k == 2 ? 1.0f : 0.6f, r.rib);
    }
  }
}

// A bridge over the middle of each long straight: two pairs of towers
// astride the loop, joined over it, their cables sagging between them and
// down to the sea at either end. Each piece goes to the tile it is in.
void PlaceBridges(TileSet& tiles, int theme, const ArcPath& path) {
  const Recipe& r = kRecipes[theme];
  constexpr float kTowerHeight = 17.0f;
  constexpr float kHalfSpan = 26.0f;  // from the bridge's middle to each pair of towers
  constexpr int kCableSteps = 6;
  for (const float side : {1.0f, -1.0f}) {
    const float middle = NearestArc(path, {0, side * 54.5f});
    for (const float lateral : {-kClearance, kClearance}) {
      const auto at = [&](float arc, float height) {
        const Vector2 t = path.TangentAt(arc);
        return Vector3(path.PointAt(arc) + Vector2(-t.y, t.x) * lateral, height);
      };
      // A cable piece from arc a to arc b, sagging by `sag` between tops at `from` and `to`.
      const auto cable = [&](float a, float b, float from, float to, float sag) {
        for (int k = 0; k < kCableSteps; ++k) {
          const auto point = [&](int i) {
            const float u = static_cast<float>(i) / kCableSteps;
            return at(a + (b - a) * u, from + (to - from) * u - sag * 4 * u * (1 - u));
          };
          const Vector3 p0 = point(k), p1 = point(k + 1);
          Tile& tile = tiles.At(Vector2((p0 + p1) * 0.5f));
          const Vector3 origin(tile.centre, 0);
          props::Beam(tile.solid, p0 - origin, p1 - origin, 0.25f, r.rib);
        }
      };
      for (const float end : {-kHalfSpan, kHalfSpan}) {
        const Vector3 foot = at(middle + end, 0);
        Tile& tile = tiles.At(Vector2(foot));
        props::Tower(tile.solid, glm::translate(glm::mat4(1.0f), foot - Vector3(tile.centre, 0)), kTowerHeight, r.rib);
        // Out to the sea beyond the tower.
        const float out = end < 0 ? -22.0f : 22.0f;
        cable(middle + end, middle + end + out, kTowerHeight, 1, 3);
      }
      cable(middle - kHalfSpan, middle + kHalfSpan, kTowerHeight, kTowerHeight, 11);
    }
    // The beams over the loop that join each pair of towers.
    for (const float end : {-kHalfSpan, kHalfSpan}) {
      const Vector2 t = path.TangentAt(middle + end);
      const Vector2 p = path.PointAt(middle + end);
      const Vector2 across = Vector2(-t.y, t.x) * kClearance;
      Tile& tile = tiles.At(p);
      const Vector3 a(p - across - tile.centre, kTowerHeight - 1), b(p + across - tile.centre, kTowerHeight - 1);
      props::Beam(tile.solid, a, b, 1.1f, r.rib);
    }
  }
}

// Peaks or a skyline round the loop well out to sea, and in the loop's
// middle; a skyline's windows, where its theme has them alight, in `lights`.
void BuildFar(MeshBuilder& far, MeshBuilder& lights, int theme, const ArcPath& path, const std::vector<Vector2>& loop) {
  const Recipe& r = kRecipes[theme];
  // Towers are blocks at this scale: their windows as large as a storey's
  // height from afar, and few.
  constexpr float kTowerScale = 3.0f;
  const auto add = [&](Vector2 p, Dice& dice, float scale) {
    const glm::mat4 at = glm::translate(Standing(p, {0, 0}, dice.Range(0, 6.283f)), {0, 0, kFarOriginDepth});
    if (r.far == Far::kPeaks) {
      props::Peak(far, at, Vector2(dice.Range(30, 50), dice.Range(24, 40)) * scale, dice.Range(12, 26) * scale,
                  r.farColour, r.farCap);
      return;
    }
    const float f = dice.Range(0.8f, 1.15f);
    props::PropColours tower = r.colours;
    tower.wall = {r.farColour.r * f, r.farColour.g * f, r.farColour.b * f, 1};
    tower.roof = r.farCap;
    const Vector3 size = Vector3(dice.Range(6, 14), dice.Range(6, 12), dice.Range(12, 40)) * (scale / kTowerScale);
    const int floors = std::max(1, static_cast<int>(size.z / 2.6f));
    props::Block(far, lights, glm::scale(at, Vector3(kTowerScale)), size, floors, r.litShare,
                 static_cast<unsigned>(dice.Next()), tower);
  };
  const int steps = static_cast<int>(path.length() / 14.0f);
  for (int s = 0; s < steps; ++s) {
    Dice dice(Key(theme, 2, s));
    const float arc = (static_cast<float>(s) + dice.Unit()) * 14.0f;
    const Vector2 t = path.TangentAt(arc);
    // The loop runs clockwise: its left is outwards.
    const Vector2 p = path.PointAt(arc) + Vector2(-t.y, t.x) * dice.Range(62, 80);
    add(p, dice, 1.0f);
  }
  for (int i = 0; i < 12; ++i) {
    Dice dice(Key(theme, 3, i));
    const Vector2 p{dice.Range(-55, 55), dice.Range(-12, 12)};
    if (DistanceToLoop(loop, p) < 35) continue;
    add(p, dice, 0.6f);
  }
}

}  // namespace

std::array<GameObject*, RunnerScenery::kThemes> RunnerScenery::Build(Scene& scene, const RunnerMaterials& m,
                                                                     SightCulling& sight) {
  std::vector<Vector2> loop = RunnerLoop::ControlPoints();
  std::vector<Vector2> closed = loop;
  closed.push_back(loop.front());
  const ArcPath path(closed);
  std::array<GameObject*, kThemes> landscapes{};
  for (int theme = 0; theme < kThemes; ++theme) {
    // Built with z up from the sea's top; the world's up is -z.
    GameObject& root = Child(scene, "Landscape_" + std::to_string(theme), nullptr, {0, 0, kSeaDepth});
    root.transform().SetLocalScale({1, 1, -1});
    TileSet tiles;
    PlaceNear(tiles, theme, path, loop);
    PlaceTunnels(tiles, theme, path);
    PlaceBridges(tiles, theme, path);
    for (auto& [key, tile] : tiles.tiles()) {
      GameObject& object = Child(scene, "SceneryTile", &root.transform(), {tile->centre, 0});
      std::vector<Component*> parts;
      parts.push_back(&AddRenderer(object, tile->solid.Finish(), m.scenery));
      if (tile->lights.vertexCount() > 0) {
        parts.push_back(
            &AddRenderer(Child(scene, "Lights", &object.transform()), tile->lights.Finish(), m.sceneryLights));
      }
      sight.AddAhead(object.transform(), kTileSight, kTile * 0.71f, std::move(parts));
    }
    MeshBuilder far("SceneryFar");
    MeshBuilder farLights("SceneryFarLights");
    BuildFar(far, farLights, theme, path, loop);
    GameObject& farObject = Child(scene, "FarScenery", &root.transform(), {0, 0, -kFarOriginDepth});
    AddRenderer(farObject, far.Finish(), m.sceneryFar);
    if (farLights.vertexCount() > 0) {
      AddRenderer(Child(scene, "Lights", &farObject.transform()), farLights.Finish(), m.sceneryFarLights);
    }
    root.SetActive(theme == 0);
    landscapes[static_cast<size_t>(theme)] = &root;
  }
  return landscapes;
}

}  // namespace brisko
