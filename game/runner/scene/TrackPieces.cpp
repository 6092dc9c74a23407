#include "game/runner/scene/TrackPieces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Mesh.h"
#include "game/common/kit/MeshBuilder.h"
#include "game/runner/scene/RunnerLoop.h"
#include "game/runner/scene/RunnerTuning.h"

namespace brisko {

namespace rt = runner_tuning;

namespace {

// Of the 28.25 points of a quarter, group 0 covers the first 9, group 1 the
// next 10 and group 2 the rest; pieces overlap their neighbours a little.
constexpr float kGroupEnds[4] = {0.0f, 9.0f / 28.25f, 19.0f / 28.25f, 1.0f};
constexpr float kOverlap = 2.5f;
// Rings of the tube this far apart; the lane marks are one ring long.
constexpr float kRingSpacing = 1.5f;

// Across a running face, from one edge (-1) to the other (1): the kerbs
// outside the lanes, and the two lines between the three lanes (at +-0.25
// of the face's 1.035 half width).
constexpr float kKerb = 0.84f;
constexpr float kLineFrom = 0.217f;
constexpr float kLineTo = 0.266f;

const Color kLine{0.95f, 0.95f, 0.9f, 1};
const Color kKerbRed{0.85f, 0.18f, 0.14f, 1};
const Color kKerbWhite{0.92f, 0.92f, 0.9f, 1};

Vector3 Model(Vector2 world, float up) {
  return {-world.x / rt::kPieceScale, world.y / rt::kPieceScale, up / rt::kPieceScale};
}

}  // namespace

void TrackPieces::GroupArc(const ArcPath& quarter, int group, float& from, float& to) {
  from = kGroupEnds[group] * quarter.length();
  to = kGroupEnds[group + 1] * quarter.length();
}

TrackPieces::Meshes TrackPieces::MakeMeshes(const ArcPath& quarter, int group, int variant) {
  float from = 0;
  float to = 0;
  GroupArc(quarter, group, from, to);
  from = std::max(0.0f, from - kOverlap);
  to = std::min(quarter.length(), to + kOverlap);

  // Neighbouring pieces overlap, so every piece draws the same road on the
  // same rings there (a grid along the whole quarter) and in the same
  // colours; odd variants add rails along the running faces' edges, on
  // their own stretch only.
  const bool rails = variant % 2 == 1;
  float ownFrom = 0;
  float ownTo = 0;
  GroupArc(quarter, group, ownFrom, ownTo);
  const Color slope{0.19f, 0.22f, 0.3f, 1};
  const Color band{0.26f, 0.3f, 0.4f, 1};
  const Color lane{0.47f, 0.49f, 0.53f, 1};

  const std::string name = "TrackPiece_" + std::to_string(group) + "_" + std::to_string(variant);
  MeshBuilder mesh(name.c_str());
  MeshBuilder marks((name + "_Marks").c_str());
  const float radius = rt::kTubeApothem / std::cos(static_cast<float>(std::numbers::pi / 8));
  auto corner = [&](float arc, int j, float grow) {
    const Vector2 p = quarter.PointAt(arc);
    const Vector2 tangent = quarter.TangentAt(arc);
    const Vector2 normal(-tangent.y, tangent.x);
    const float th = static_cast<float>((22.5 + 45.0 * j) * std::numbers::pi / 180.0);
    const float r = radius + grow;
    const Vector2 across = normal * (std::sin(th) * r);
    return Model(p + across, std::cos(th) * r);
  };
  const int firstRing = static_cast<int>(std::floor(from / kRingSpacing));
  const int lastRing = static_cast<int>(std::ceil(to / kRingSpacing));
  for (int ring = firstRing; ring < lastRing; ++ring) {
    const float a0 = std::max(from, kRingSpacing * static_cast<float>(ring));
    const float a1 = std::min(to, kRingSpacing * static_cast<float>(ring + 1));
    if (a1 <= a0) continue;
    const bool even = ring % 2 == 0;
    for (int face = 0; face < 8; ++face) {
      // Face 0 is the top one, between corners 7 and 0.
      const int j0 = (face + 7) % 8;
      const int j1 = face;
      // A strip of the face from u0 to u1 across it.
      auto strip = [&](float u0, float u1, Color c, MeshBuilder& into) {
        const auto at = [&](float arc, float u) {
          return glm::mix(corner(arc, j0, 0), corner(arc, j1, 0), (u + 1) * 0.5f);
        };
        // Corners in the order that faces out of the tube.
        into.Quad(at(a0, u0), at(a0, u1), at(a1, u1), at(a1, u0), c);
      };
      // The runner runs on every other face (a turn portal turns it by two).
      if (face % 2 == 1) {
        strip(-1, 1, ring % 4 == 0 ? band : slope, mesh);
        continue;
      }
      const Color kerb = even ? kKerbRed : kKerbWhite;
      strip(-1, -kKerb, kerb, marks);
      if (even) {
        strip(-kKerb, -kLineTo, lane, mesh);
        strip(-kLineTo, -kLineFrom, kLine, marks);
        strip(-kLineFrom, kLineFrom, lane, mesh);
        strip(kLineFrom, kLineTo, kLine, marks);
        strip(kLineTo, kKerb, lane, mesh);
      } else {
        strip(-kKerb, kKerb, lane, mesh);
      }
      strip(kKerb, 1, kerb, marks);
      if (rails && a0 >= ownFrom && a1 <= ownTo) {
        for (int j : {j0, j1}) {
          mesh.Quad(corner(a0, j, 0), corner(a0, j, 0.12f), corner(a1, j, 0.12f), corner(a1, j, 0), slope);
        }
      }
    }
  }
  return {mesh.Finish(), marks.Finish()};
}

}  // namespace brisko
