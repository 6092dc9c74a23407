/*
 * Shapes the landscape's props from boxes, tapers, ellipsoids and quads, appended to mesh builders
 * the caller passes in. A prop sets the builder's placement, adds its shapes in its own axes, then
 * puts the identity back so that nothing carries over to what is appended next. A placement the
 * caller had set before the call is therefore lost. Block and Hut do this for two builders, one
 * for the body and one for the parts that shine.
 */
#include "game/runner/scene/SceneryProps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "game/common/kit/MeshBuilder.h"

namespace brisko::scenery_props {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Both helpers multiply on the right, so the move or turn happens in the axes of `at`, not the
// world's; the order in which they are nested matters.
glm::mat4 Moved(const glm::mat4& at, Vector3 by) { return glm::translate(at, by); }
glm::mat4 Turned(const glm::mat4& at, float radians, Vector3 axis) { return glm::rotate(at, radians, axis); }

// Scales brightness and keeps alpha. Nothing is clamped, so a factor above 1, such as Pine's 1.15,
// can take a bright channel past 1.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

void Palm(MeshBuilder& solid, const glm::mat4& at, float height, const PropColours& c) {
  // A trunk in two leaning pieces, then fronds drooping round the crown:
  // one upward quad each, as the camera sees them from above.
  const float lean = 0.12f * height;
  solid.SetPlacement(at);
  solid.Taper({0, 0, 0}, {0.5f, 0.5f}, {lean * 0.4f, 0, height * 0.55f}, {0.38f, 0.38f}, c.trunk);
  solid.Taper({lean * 0.4f, 0, height * 0.55f}, {0.38f, 0.38f}, {lean, 0, height}, {0.3f, 0.3f}, Shade(c.trunk, 0.85f));
  const glm::mat4 crown = Moved(at, {lean, 0, height});
  constexpr int kFronds = 6;
  const float length = height * 0.45f;
  for (int f = 0; f < kFronds; ++f) {
    const float around = 2 * kPi * static_cast<float>(f) / kFronds;
    // Turns round the trunk first, then tips the frond's own x axis down by 0.4 radians. At height
    // 10 a frond is 4.5 long and its tip hangs about 1.75 below the crown.
    solid.SetPlacement(Turned(Turned(crown, around, {0, 0, 1}), 0.4f, {0, 1, 0}));
    const Color leaf = f % 2 == 0 ? c.foliage : Shade(c.foliage, 0.8f);
    solid.Quad({0, -0.1f, 0}, {length, -0.45f, 0}, {length, 0.45f, 0}, {0, 0.1f, 0}, leaf);
  }
  solid.SetPlacement(glm::mat4(1.0f));
}

void RoundTree(MeshBuilder& solid, const glm::mat4& at, float height, const PropColours& c) {
  solid.SetPlacement(at);
  solid.Taper({0, 0, 0}, {0.45f, 0.45f}, {0, 0, height * 0.45f}, {0.3f, 0.3f}, c.trunk);
  // The centre at 0.66 and radius of 0.34 put the top exactly at `height`; the crown's underside,
  // at 0.32, hides the trunk's end at 0.45.
  solid.Ellipsoid({0, 0, height * 0.66f}, {height * 0.34f, height * 0.34f, height * 0.34f}, c.foliage, 3, 6);
  solid.SetPlacement(glm::mat4(1.0f));
}

void Pine(MeshBuilder& solid, const glm::mat4& at, float height, const PropColours& c) {
  solid.SetPlacement(at);
  solid.Box({0, 0, height * 0.12f}, {0.35f, 0.35f, height * 0.24f}, c.trunk);
  solid.Taper({0, 0, height * 0.2f}, Vector2(height * 0.42f), {0, 0, height * 0.65f}, Vector2(height * 0.12f),
              c.foliage);
  // Starts at half height, inside the lower tier, which has narrowed there to about 0.22 of the
  // height; the wider 0.3 foot makes the step between tiers.
  solid.Taper({0, 0, height * 0.5f}, Vector2(height * 0.3f), {0, 0, height}, Vector2(0.05f), Shade(c.foliage, 1.15f));
  solid.SetPlacement(glm::mat4(1.0f));
}

void Block(MeshBuilder& solid, MeshBuilder& lights, const glm::mat4& at, Vector3 size, int floors, float litShare,
           unsigned pick, const PropColours& c) {
  solid.SetPlacement(at);
  solid.Box({0, 0, size.z / 2}, size, c.wall);
  solid.Box({0, 0, size.z + 0.2f}, {size.x * 0.9f, size.y * 0.9f, 0.4f}, c.roof);
  solid.SetPlacement(glm::mat4(1.0f));
  // Windows a little proud of the two long faces; `pick`'s bits choose the lit ones.
  lights.SetPlacement(at);
  // Dividing by one more than `floors` keeps the top row a storey below the roof: 12 high with 3
  // floors gives rows at 3, 6 and 9.
  const float storey = size.z / static_cast<float>(floors + 1);
  const int columns = std::max(1, static_cast<int>(size.x / 1.6f));
  unsigned bits = pick;
  for (int f = 0; f < floors; ++f) {
    for (int k = 0; k < columns; ++k) {
      // Steps before the test below, so lit and dark windows alike use one draw. The same `pick`
      // repeats its pattern, and a larger `litShare` only adds windows to it. Unsigned overflow
      // simply wraps.
      bits = bits * 1103515245u + 12345u;
      if (static_cast<float>((bits >> 16) & 0xff) / 255.0f > litShare) continue;
      const float x = size.x * ((static_cast<float>(k) + 0.5f) / static_cast<float>(columns) - 0.5f);
      const float z = storey * (static_cast<float>(f) + 1.0f);
      const float y = size.y / 2 + 0.05f;
      const float w = 0.35f;
      const float h = storey * 0.25f;
      // One quad a window, facing out of its wall.
      lights.Quad({x - w, y, z - h}, {x - w, y, z + h}, {x + w, y, z + h}, {x + w, y, z - h}, c.light);
      // The opposite window shares the draw; its corners run the other way round so that it faces
      // -y.
      lights.Quad({x - w, -y, z - h}, {x + w, -y, z - h}, {x + w, -y, z + h}, {x - w, -y, z + h}, c.light);
    }
  }
  lights.SetPlacement(glm::mat4(1.0f));
}

void Hut(MeshBuilder& solid, MeshBuilder& lights, const glm::mat4& at, float size, bool lit, const PropColours& c) {
  solid.SetPlacement(at);
  solid.Box({0, 0, size * 0.35f}, {size, size * 0.8f, size * 0.7f}, c.wall);
  solid.Taper({0, 0, size * 0.7f}, {size * 1.25f, size * 1.05f}, {0, 0, size * 1.2f}, {size * 0.1f, size * 0.1f},
              c.roof);
  solid.SetPlacement(glm::mat4(1.0f));
  lights.SetPlacement(at);
  // The door goes into `lights` even when unlit, so only this darkened wall colour makes it look
  // dark.
  const Color door = lit ? c.light : Shade(c.wall, 0.35f);
  lights.Box({0, size * 0.4f + 0.03f, size * 0.25f}, {size * 0.25f, 0.06f, size * 0.45f}, door);
  lights.SetPlacement(glm::mat4(1.0f));
}

void Dome(MeshBuilder& solid, const glm::mat4& at, float radius, const PropColours& c) {
  solid.SetPlacement(at);
  solid.Box({0, 0, radius * 0.15f}, {radius * 2.3f, radius * 2.3f, radius * 0.3f}, c.roof);
  solid.Ellipsoid({0, 0, radius * 0.3f}, {radius, radius, radius * 0.95f}, c.wall, 4, 8);
  // Spans 1.15 to 1.55 radii, sinking into the dome, whose top is at 1.25, and swallowing the
  // spire's foot at 1.5.
  solid.Box({0, 0, radius * 1.35f}, Vector3(radius * 0.4f), c.wall);
  solid.Taper({0, 0, radius * 1.5f}, Vector2(radius * 0.3f), {0, 0, radius * 2.4f}, Vector2(0.05f), c.light);
  solid.SetPlacement(glm::mat4(1.0f));
}

void Hill(MeshBuilder& solid, const glm::mat4& at, Vector3 radii, Color colour) {
  // Its upper half only, in facets: the rest would be under the sea.
  constexpr int kRings = 3;
  constexpr int kSegments = 8;
  // Ring 0 is the summit and ring 3 the rim, where z is 0.
  const auto point = [&](int ring, int segment) {
    const float phi = kPi / 2 * static_cast<float>(ring) / kRings;
    const float theta = 2 * kPi * static_cast<float>(segment) / kSegments;
    return radii * Vector3(std::sin(phi) * std::cos(theta), std::sin(phi) * std::sin(theta), std::cos(phi));
  };
  solid.SetPlacement(Moved(at, {0, 0, -0.5f}));
  for (int r = 0; r < kRings; ++r) {
    const Color band = Shade(colour, 1.0f - 0.07f * static_cast<float>(r));
    for (int k = 0; k < kSegments; ++k) {
      // On ring 0 the first and last corners are both the summit, so the quad narrows to a
      // triangle.
      solid.Quad(point(r, k), point(r + 1, k), point(r + 1, k + 1), point(r, k + 1), band);
    }
  }
  solid.SetPlacement(glm::mat4(1.0f));
}

void Peak(MeshBuilder& solid, const glm::mat4& at, Vector2 base, float height, Color colour, Color cap) {
  solid.SetPlacement(at);
  // The foot goes 2 units below the origin. The top must match the cap's foot in size and height,
  // or a seam would show.
  solid.Taper({0, 0, -2}, base, {0, 0, height * 0.7f}, base * 0.3f, colour);
  solid.Taper({0, 0, height * 0.7f}, base * 0.3f, {0, 0, height}, base * 0.02f, cap);
  solid.SetPlacement(glm::mat4(1.0f));
}

void Rib(MeshBuilder& solid, const glm::mat4& at, float radius, float beam, Color colour) {
  // Eight beams, each a side of the octagon round the x axis.
  const float side = 2 * radius * std::tan(kPi / 8);
  for (int k = 0; k < 8; ++k) {
    const float angle = kPi / 8 + kPi / 4 * static_cast<float>(k);
    // Turning before moving pushes the beam out along its own turned z. The extra `beam` of length
    // below makes neighbours overlap at the corners.
    solid.SetPlacement(Moved(Turned(at, angle, {1, 0, 0}), {0, 0, radius}));
    solid.Box({0, 0, 0}, {beam, side + beam, beam}, k % 2 == 0 ? colour : Shade(colour, 0.85f));
  }
  solid.SetPlacement(glm::mat4(1.0f));
}

void Beam(MeshBuilder& solid, Vector3 a, Vector3 b, float thickness, Color colour) {
  const Vector3 along = b - a;
  const float length = glm::length(along);
  // Equal ends give no direction, and the division below would be by zero.
  if (length <= 0) return;
  const Vector3 x = along / length;
  // A nearly vertical beam takes x as its helper axis, since its cross product with z would be
  // close to zero.
  const Vector3 side = std::abs(x.z) > 0.99f ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
  const Vector3 y = glm::normalize(glm::cross(side, x));
  glm::mat4 at(1.0f);
  at[0] = glm::vec4(x, 0);
  at[1] = glm::vec4(y, 0);
  at[2] = glm::vec4(glm::cross(x, y), 0);
  at[3] = glm::vec4((a + b) * 0.5f, 1);
  solid.SetPlacement(at);
  solid.Box({0, 0, 0}, {length, thickness, thickness}, colour);
  solid.SetPlacement(glm::mat4(1.0f));
}

void Tower(MeshBuilder& solid, const glm::mat4& at, float height, Color colour) {
  solid.SetPlacement(at);
  solid.Taper({0, 0, -1}, {1.6f, 1.6f}, {0, 0, height}, {0.9f, 0.9f}, colour);
  // The cap sits on top of the pillar, so the whole tower stands 0.8 above `height`.
  solid.Box({0, 0, height + 0.4f}, {1.3f, 1.3f, 0.8f}, Shade(colour, 0.8f));
  solid.SetPlacement(glm::mat4(1.0f));
}

}  // namespace brisko::scenery_props
