#include "game/runner/scene/DecorationChunks.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ShadowBlob.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/common/kit/SceneParts.h"
#include "game/runner/Coins.h"
#include "game/runner/Magnet.h"
#include "game/runner/Rewards.h"
#include "game/runner/scene/RunnerLoop.h"
#include "game/runner/scene/RunnerMaterials.h"
#include "game/runner/scene/RunnerObstacles.h"
#include "game/runner/scene/RunnerTuning.h"
#include "game/runner/scene/SightCulling.h"
#include "game/runner/scene/TrackPieces.h"

namespace brisko {

namespace rt = runner_tuning;
using namespace scene_parts;

namespace {

constexpr Vector3 kHidden{-500, -500, -500};
// The coin's volume: generous, as a phone game's is; the coin itself is
// smaller, a disc standing in its lane a little above the running face.
constexpr float kCoinSize = 0.35f;
constexpr float kCoinRadius = 0.17f;
constexpr float kCoinSpacing = 1.6f;
// Beyond the mist and the screen's widest reach, nothing is seen.
constexpr float kSightReach = 70.0f;
// The sea below the path's centre line, and the lamp posts standing in it.
constexpr float kSeaLevel = -3.25f;
constexpr float kPoleHeight = 7.0f;

// A coin: a gold disc facing along its first axis with a raised middle
// and a darker rim, spinning about its second.
std::shared_ptr<Mesh> CoinMesh() {
  MeshBuilder m("Coin");
  m.Ellipsoid({0, 0, 0}, {0.035f, kCoinRadius, kCoinRadius}, {0.78f, 0.52f, 0.08f, 1}, 3, 14);
  m.Ellipsoid({0, 0, 0}, {0.05f, kCoinRadius * 0.72f, kCoinRadius * 0.72f}, {1.0f, 0.86f, 0.25f, 1}, 3, 12);
  return m.Finish();
}

// Where obstacles may stand: the straight parts of each group's stretch,
// where a mirrored quarter runs the same way as the modelled one.
struct Stretch {
  float from, to;
};
constexpr Stretch kSlotStretch[3] = {{6, 26}, {70, 94}, {100, 138}};

int GroupOfSlot(int slot) { return slot < 2 ? 0 : (slot == 2 ? 1 : 2); }

Vector3 Model(Vector2 world, float up) {
  return {-world.x / rt::kPieceScale, world.y / rt::kPieceScale, up / rt::kPieceScale};
}

// The way up from face `face` (quarter turns round the path), in model units.
Vector3 FaceUp(const ArcPath& quarter, float arc, int face) {
  const Vector2 tangent = quarter.TangentAt(arc);
  const Vector3 across = Model({-tangent.y, tangent.x}, 0);
  const float angle = static_cast<float>(face * std::numbers::pi / 2);
  return glm::normalize(std::sin(angle) * glm::normalize(across) + std::cos(angle) * Vector3(0, 0, 1));
}

// Turns a coin so that its second axis is its face's up and its first the
// way the track runs.
Quaternion CoinTurn(const ArcPath& quarter, float arc, int face) {
  const Vector2 tangent = quarter.TangentAt(arc);
  const Vector3 forward = glm::normalize(Model(tangent, 0));
  const Vector3 up = FaceUp(quarter, arc, face);
  return glm::quat_cast(glm::mat3(forward, up, glm::cross(forward, up)));
}

// A point on face `face` (quarter turns round the path) at `lane`, at the
// runner's height above the path's centre line.
Vector3 OnFace(const ArcPath& quarter, float arc, int face, float lane) {
  const Vector2 p = quarter.PointAt(arc);
  const Vector2 tangent = quarter.TangentAt(arc);
  const Vector2 normal(-tangent.y, tangent.x);
  const float angle = static_cast<float>(face * std::numbers::pi / 2);
  const float across = lane * std::cos(angle) + rt::kRunnerHeight * std::sin(angle);
  const float up = -lane * std::sin(angle) + rt::kRunnerHeight * std::cos(angle);
  return Model(p + normal * across, up);
}

float ModelHeading(const ArcPath& quarter, float arc) {
  const Vector2 t = quarter.TangentAt(arc);
  return static_cast<float>(std::atan2(t.y, -t.x) * 180.0 / std::numbers::pi);
}

// A child of `slot` (which stands on face 0 in the middle lane) turned about
// the path's centre line until it stands in `lane`.
Transform& LaneAttachPoint(Scene& scene, Transform& slot, const char* name, float lane) {
  const float unit = 1.0f / rt::kPieceScale;
  const float degrees = -std::asin(lane / rt::kRunnerHeight) * 180.0f / std::numbers::pi_v<float>;
  const Quaternion turn = AngleAxisDegrees(degrees, {1, 0, 0});
  const Vector3 up(0, 0, rt::kRunnerHeight * unit);
  Transform& point = Child(scene, name, &slot, turn * up - up).transform();
  point.SetLocalRotation(turn);
  return point;
}

}  // namespace

std::array<Transform*, DecorationChunks::kCount> DecorationChunks::Build(Scene& scene, Transform& root,
                                                                         const ArcPath& quarter,
                                                                         const RunnerMaterials& m,
                                                                         Transform& coinTarget, SightCulling& sight) {
  std::array<Transform*, kCount> chunks{};
  const auto coinMesh = CoinMesh();
  MeshBuilder poleLook("LampPole");
  poleLook.Box({0, 0, kPoleHeight / 2}, {0.25f, 0.25f, kPoleHeight}, kWhite);
  poleLook.Box({0, 0, kPoleHeight - 0.1f}, {0.7f, 0.18f, 0.18f}, kWhite);
  const auto poleMesh = poleLook.Finish();
  MeshBuilder lampLook("Lamp");
  for (const float side : {-1.0f, 1.0f})
    lampLook.Box({0, side * 0.32f, kPoleHeight - 0.28f}, {0.34f, 0.3f, 0.22f}, {1, 0.85f, 0.55f, 1});
  const auto lampMesh = lampLook.Finish();
  const float unit = 1.0f / rt::kPieceScale;
  Transform& spacer = Child(scene, "Spacer", &root).transform();
  for (int n = 0; n < kCount; ++n) {
    const int look = n / 5;
    const int slot = n % 5;
    const int group = GroupOfSlot(slot);
    GameObject& chunk = Child(scene, "Chunk_" + std::to_string(n), &root, kHidden);
    chunk.transform().SetLocalScale({-rt::kPieceScale, rt::kPieceScale, -rt::kPieceScale});

    // Obstacle slots, spread over the stretch; the look and slot shift them
    // so that chunks of the same group differ.
    const Stretch s = kSlotStretch[group];
    const float span = s.to - s.from;
    const float shift = 0.1f * static_cast<float>((look * 2 + slot) % 3) * span / kSlotsPerChunk;
    for (int i = 0; i < kSlotsPerChunk; ++i) {
      const float arc = s.from + shift + span * (static_cast<float>(i) + 0.25f) / kSlotsPerChunk;
      GameObject& obstacleSlot =
          Child(scene, "Slot_" + std::to_string(i), &chunk.transform(), OnFace(quarter, arc, 0, 0));
      obstacleSlot.transform().SetLocalEulerAngles({0, 0, ModelHeading(quarter, arc)});
      // The side lanes' attach points are the slot turned about the path's
      // centre line, so a pickup's ring of copies keeps to its lane on every face.
      Transform& attach0 = LaneAttachPoint(scene, obstacleSlot.transform(), "Attach_0", rt::kLaneOffset);
      Transform& attach1 = LaneAttachPoint(scene, obstacleSlot.transform(), "Attach_1", -rt::kLaneOffset);
      // A pickup may sit on the slot or on either attach point.
      for (Transform* holder : {&obstacleSlot.transform(), &attach0, &attach1}) MakeRoomForOneChild(*holder, spacer);
    }

    // Coins: a row on each face, in a lane of its own, between the slots.
    float from = 0;
    float to = 0;
    TrackPieces::GroupArc(quarter, group, from, to);
    for (int face = 0; face < RunnerObstacles::kFaces; ++face) {
      const float lane = rt::kLaneOffset * static_cast<float>((n + face) % 3 - 1);
      const float start = s.from + span * (0.5f + static_cast<float>((n + face) % 2)) / kSlotsPerChunk;
      for (int c = 0; c < kCoinsPerRow; ++c) {
        const float arc = start + kCoinSpacing * static_cast<float>(c);
        // The coin's volume is a sphere, so turning the coin to its face
        // moves no bounds; only the face spins.
        GameObject& coin = Child(scene, "Coin", &chunk.transform(), OnFace(quarter, arc, face, lane));
        coin.transform().SetLocalRotation(CoinTurn(quarter, arc, face));
        coin.transform().SetLocalScale(Vector3(unit));
        coin.SetLayer(rt::kLayerCoin);
        GameObject& coinFace = Child(scene, "Face", &coin.transform());
        MeshRenderer& disc = AddRenderer(coinFace, coinMesh, m.game.coin);
        coinFace.AddComponent<Coins>();
        auto& volume = coin.AddComponent<Collider>();
        volume.shape = Collider::Shape::kSphere;
        volume.radius = kCoinSize;
        auto& magnet = coin.AddComponent<Magnet>();
        magnet.T = &coinTarget;
        magnet.SetEnabled(false);
        coin.AddComponent<Rewards>();
        // Its shadow on the running face below (world units: the coin undoes the chunk's scale).
        auto& shadow = coin.AddComponent<ShadowBlob>();
        shadow.normal = {0, 1, 0};
        shadow.offset = {0, rt::kTubeApothem - rt::kRunnerHeight, 0};
        shadow.radius = 0.16f;
        shadow.opacity = 0.4f;
        sight.Add(coin.transform(), {0, 1, 0}, kSightReach, {&disc, &shadow});
      }
    }

    // Lamp posts standing in the sea beside the tube at both ends of the
    // stretch, their poles in the ground's colours, their lamps alight.
    for (int p = 0; p < 2; ++p) {
      const float arc = p == 0 ? from + 2 : to - 2;
      const Vector2 point = quarter.PointAt(arc);
      const Vector2 tangent = quarter.TangentAt(arc);
      const Vector2 normal(-tangent.y, tangent.x);
      const float side = (p == 0 ? 1.0f : -1.0f) * (look == 0 ? 9.0f : 11.0f);
      GameObject& prop = Child(scene, "Prop", &chunk.transform(), Model(point + normal * side, kSeaLevel));
      MeshRenderer& pole = AddRenderer(prop, poleMesh, m.groundDecoration[static_cast<size_t>((slot + look) % 6)]);
      MeshRenderer& lamp = AddRenderer(Child(scene, "Lamp", &prop.transform()), lampMesh, m.marks);
      prop.transform().SetLocalScale(Vector3(unit));
      sight.Add(prop.transform(), {0, 0, 0}, kSightReach, {&pole, &lamp});
    }
    chunks[static_cast<size_t>(n)] = &chunk.transform();
  }
  return chunks;
}

}  // namespace brisko
