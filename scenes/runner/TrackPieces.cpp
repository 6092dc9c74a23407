/*
 * Generates the track's tube meshes: an eight-sided ring is swept along part of a quarter arc, and
 * neighbouring rings are joined by coloured quads. GroupArc picks the stretch that belongs to a
 * group; MakeMesh widens it, derives the colours from group and variant, and places each corner in
 * world units before Model converts it. No state is kept between calls.
 */
#include "scenes/runner/TrackPieces.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/render/Mesh.h"
#include "runner/scene/ColorHSV.h"
#include "scenes/kit/MeshBuilder.h"
#include "scenes/runner/RunnerLoop.h"
#include "scenes/runner/RunnerTuning.h"

namespace brisko {

namespace rt = runner_tuning;

namespace {

// Of the 28.25 points of a quarter, group 0 covers the first 9, group 1 the
// next 10 and group 2 the rest; pieces overlap their neighbours a little.
constexpr float kGroupEnds[4] = {0.0f, 9.0f / 28.25f, 19.0f / 28.25f, 1.0f};
constexpr float kOverlap = 2.5f;
constexpr float kRingSpacing = 1.0f;

Vector3 Model(Vector2 world, float up) {
  return {-world.x / rt::kPieceScale, world.y / rt::kPieceScale, up / rt::kPieceScale};
}

}  // namespace

// Reads the end at group + 1, so group must be 0 to 2. On a quarter 28.25 long, group 1 gets 9 to
// 19, which MakeMesh widens to 6.5 to 21.5.
void TrackPieces::GroupArc(const ArcPath& quarter, int group, float& from, float& to) {
  from = kGroupEnds[group] * quarter.length();
  to = kGroupEnds[group + 1] * quarter.length();
}

std::shared_ptr<Mesh> TrackPieces::MakeMesh(const ArcPath& quarter, int group, int variant) {
  float from = 0;
  float to = 0;
  GroupArc(quarter, group, from, to);
  from = std::max(0.0f, from - kOverlap);
  to = std::min(quarter.length(), to + kOverlap);

  // Each variant has its own hue, stripe rhythm and, for odd ones, rails.
  const float hue = std::fmod(0.55f + 0.07f * static_cast<float>(variant) + 0.02f * group, 1.0f);
  const int stripeEvery = 3 + variant % 4;
  const bool rails = variant % 2 == 1;
  const Color side = ColorFromHSV(hue, 0.35f, 0.45f);
  const Color top = ColorFromHSV(hue, 0.25f, 0.7f);
  const Color stripe = ColorFromHSV(std::fmod(hue + 0.5f, 1.0f), 0.7f, 0.9f);

  const std::string name = "TrackPiece_" + std::to_string(group) + "_" + std::to_string(variant);
  MeshBuilder mesh(name.c_str());
  // Dividing by cos(pi / 8) pushes the corners out so that the middles of the flat faces, not the
  // corners, lie at kTubeApothem.
  const float radius = rt::kTubeApothem / std::cos(static_cast<float>(std::numbers::pi / 8));
  // A stretch of 10.5 gives 11 rings, so 10 segments of 1.05; the minimum of two keeps rings - 1
  // from being zero below.
  const int rings = std::max(2, static_cast<int>((to - from) / kRingSpacing) + 1);
  auto corner = [&](float arc, int j, float grow) {
    const Vector2 p = quarter.PointAt(arc);
    const Vector2 tangent = quarter.TangentAt(arc);
    const Vector2 normal(-tangent.y, tangent.x);
    const float th = static_cast<float>((22.5 + 45.0 * j) * std::numbers::pi / 180.0);
    const float r = radius + grow;
    const Vector2 across = normal * (std::sin(th) * r);
    return Model(p + across, std::cos(th) * r);
  };
  for (int ring = 0; ring + 1 < rings; ++ring) {
    const float a0 = from + (to - from) * static_cast<float>(ring) / (rings - 1);
    const float a1 = from + (to - from) * static_cast<float>(ring + 1) / (rings - 1);
    for (int face = 0; face < 8; ++face) {
      // Face 0 is the top one, between corners 7 and 0.
      const int j0 = (face + 7) % 8;
      const int j1 = face;
      Color c = face == 0 ? top : side;
      // Ring 0 is always striped, and a stripe covers all eight faces, the top included.
      if (ring % stripeEvery == 0) c = stripe;
      mesh.Quad(corner(a0, j0, 0), corner(a1, j0, 0), corner(a1, j1, 0), corner(a0, j1, 0), c);
    }
    if (rails) {
      for (int j : {7, 0}) {
        mesh.Quad(corner(a0, j, 0), corner(a1, j, 0), corner(a1, j, 0.15f), corner(a0, j, 0.15f), stripe);
      }
    }
  }
  return mesh.Finish();
}

}  // namespace brisko
