/*
 * Draws the game's icons in code, pixel by pixel, from signed distances that are negative inside a
 * shape. Each icon combines distances, with min joining shapes, max intersecting them and a
 * negated distance cutting one out, and lays the results on a Pixel from back to front. Most go
 * through Sign, which gives them the same rim, shading and sheen. Apart from the pause icon, each
 * is painted on its first request and then kept, so later callers share one texture and a change
 * to it would show everywhere.
 */
#include "game/common/kit/Icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/render/Texture.h"
#include "game/common/kit/ShapeDistance.h"

namespace brisko {

namespace {

using namespace shape_distance;

constexpr int kIconSize = 96;
constexpr Color kRim{0.06f, 0.08f, 0.16f, 1};
constexpr float kRimWidth = 0.09f;

// A negative `by` darkens; the clamp keeps each channel in range and alpha is left alone.
Color Lighter(Color c, float by) {
  return {std::clamp(c.r + by, 0.0f, 1.0f), std::clamp(c.g + by, 0.0f, 1.0f), std::clamp(c.b + by, 0.0f, 1.0f), c.a};
}

// One pixel of a picture being drawn: shapes laid over it back to front,
// each covering as much of the pixel as lies inside it.
class Pixel {
 public:
  explicit Pixel(float pixelWidth) : mPixelWidth(pixelWidth) {}

  // Lays `colour` over the pixel where the distance `d` is negative (inside).
  void Fill(float d, Color colour) {
    // Softens the edge over one pixel width: a distance of half a pixel inside gives full cover,
    // the edge itself 0.5, and half a pixel outside none.
    const float cover = std::clamp(0.5f - d / mPixelWidth, 0.0f, 1.0f) * colour.a;
    // Also keeps the division by `a` below from meeting zero on a pixel that is still clear.
    if (cover <= 0) return;
    const float a = cover + mColour.a * (1 - cover);
    // Weights both colours by their alpha and divides it out again, so a half-covered edge over a
    // clear pixel keeps its full colour at alpha 0.5 instead of darkening.
    const auto mix = [&](float over, float under) { return (over * cover + under * mColour.a * (1 - cover)) / a; };
    mColour = {mix(colour.r, mColour.r), mix(colour.g, mColour.g), mix(colour.b, mColour.b), a};
  }

  [[nodiscard]] Color colour() const { return mColour; }

 private:
  float mPixelWidth;
  Color mColour = kClear;
};

// Draws a square picture: `draw` is asked for each pixel at p, -1..1 both
// ways about the centre, y up.
std::shared_ptr<Texture> Paint(const char* name, int size, const std::function<void(Pixel&, Vector2)>& draw) {
  auto texture = std::make_shared<Texture>(name, size, size, kClear);
  const float step = 2.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Pixel pixel(step);
      // Samples at pixel centres: with 96 pixels the step is about 0.021 and the first centre lies
      // at about -0.99. Row 0 is the bottom one.
      draw(pixel, {-1 + (static_cast<float>(x) + 0.5f) * step, -1 + (static_cast<float>(y) + 0.5f) * step});
      texture->SetPixel(x, y, pixel.colour());
    }
  }
  texture->Apply();
  return texture;
}

// The signs' one look: a dark rim, the colour lit from above, a sheen on
// the upper part.
void Sign(Pixel& pixel, Vector2 p, float body, Color colour) {
  // Taking 0.09 off the distance grows the shape by that much all round, so icon bodies need to
  // leave that margin inside -1..1.
  pixel.Fill(body - kRimWidth, kRim);
  pixel.Fill(body, Lighter(colour, 0.12f * p.y));
  // Keeps the sheen 0.12 inside the body's edge and above y = 0.25.
  pixel.Fill(std::max(body + 0.12f, 0.25f - p.y), {1, 1, 1, 0.22f});
}

std::shared_ptr<Texture> MakeSign(const char* name, const std::function<void(Pixel&, Vector2)>& draw) {
  return Paint(name, kIconSize, draw);
}

float Heart(Vector2 p) {
  // Two round lobes and a triangle pointing down, joined by taking the nearest.
  return std::min({Circle(p, {-0.37f, 0.3f}, 0.42f), Circle(p, {0.37f, 0.3f}, 0.42f),
                   Polygon(p, std::array<Vector2, 3>{{{-0.77f, 0.14f}, {0.77f, 0.14f}, {0, -0.82f}}})});
}

float Star(Vector2 p, float outer, float inner) {
  std::array<Vector2, 10> points;
  for (std::size_t k = 0; k < points.size(); ++k) {
    // Starts at the top, a quarter turn, and steps 36 degrees, so even points are tips and odd
    // ones the notches between them.
    const float angle = 3.14159265f * (0.5f + 0.2f * static_cast<float>(k));
    const float r = k % 2 == 0 ? outer : inner;
    points[k] = {r * std::cos(angle), r * std::sin(angle)};
  }
  return Polygon(p, points);
}

}  // namespace

// Plain pixel tests with hard edges, not distances, and a new texture on every call.
std::shared_ptr<Texture> Icons::Pause() {
  constexpr int kSize = 64;
  constexpr float kCentre = (kSize - 1) / 2.0f;
  auto icon = std::make_shared<Texture>("PauseIcon", kSize, kSize, kClear);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float r = std::hypot(static_cast<float>(x) - kCentre, static_cast<float>(y) - kCentre);
      if (r > kSize / 2.0f) continue;
      // Two bars 8 wide and 28 high, both placed evenly about the centre at 31.5.
      const bool bar = y >= 18 && y < 46 && ((x >= 20 && x < 28) || (x >= 36 && x < 44));
      icon->SetPixel(x, y, bar ? kWhite : Color{0.1f, 0.15f, 0.25f, 0.75f});
    }
  }
  icon->Apply();
  return icon;
}

std::shared_ptr<Texture> Icons::Coin() {
  static const std::shared_ptr<Texture> icon = MakeSign("CoinIcon", [](Pixel& pixel, Vector2 p) {
    constexpr Color kStamp{0.78f, 0.5f, 0.04f, 1};
    Sign(pixel, p, Circle(p, {0, 0}, 0.8f), {1, 0.78f, 0.15f, 1});
    // The absolute distance to a circle less 0.05 leaves a ring, here from radius 0.53 to 0.63.
    pixel.Fill(std::abs(Circle(p, {0, 0}, 0.58f)) - 0.05f, kStamp);
    pixel.Fill(RoundBox(p, {0, 0}, {0.1f, 0.3f}, 0.08f), kStamp);
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Diamond() {
  static const std::shared_ptr<Texture> icon = MakeSign("DiamondIcon", [](Pixel& pixel, Vector2 p) {
    constexpr Color kFacet{0.88f, 0.98f, 1, 0.85f};
    const std::array<Vector2, 5> gem{{{-0.85f, 0.25f}, {-0.45f, 0.7f}, {0.45f, 0.7f}, {0.85f, 0.25f}, {0, -0.85f}}};
    Sign(pixel, p, Polygon(p, gem), {0.35f, 0.82f, 1, 1});
    const std::array<std::array<Vector2, 2>, 5> facets{{{{{-0.85f, 0.25f}, {0.85f, 0.25f}}},
                                                        {{{-0.25f, 0.25f}, {0, -0.85f}}},
                                                        {{{0.25f, 0.25f}, {0, -0.85f}}},
                                                        {{{-0.45f, 0.7f}, {-0.25f, 0.25f}}},
                                                        {{{0.45f, 0.7f}, {0.25f, 0.25f}}}}};
    for (const auto& facet : facets) pixel.Fill(Segment(p, facet[0], facet[1]) - 0.03f, kFacet);
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Life() {
  static const std::shared_ptr<Texture> icon = MakeSign("LifeIcon", [](Pixel& pixel, Vector2 p) {
    Sign(pixel, p, Heart(p), {0.95f, 0.22f, 0.32f, 1});
  });
  return icon;
}

std::shared_ptr<Texture> Icons::DrawPoints() {
  // A ticket with a star on it.
  static const std::shared_ptr<Texture> icon = MakeSign("DrawPointsIcon", [](Pixel& pixel, Vector2 p) {
    // The negated circles bite a round notch of radius 0.2 out of each short side.
    const float ticket = std::max(
        {RoundBox(p, {0, 0}, {0.88f, 0.56f}, 0.12f), -Circle(p, {-0.88f, 0}, 0.2f), -Circle(p, {0.88f, 0}, 0.2f)});
    Sign(pixel, p, ticket, {1, 0.55f, 0.15f, 1});
    pixel.Fill(Star(p, 0.4f, 0.17f), kWhite);
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Data() {
  static const std::shared_ptr<Texture> icon = MakeSign("DataIcon", [](Pixel& pixel, Vector2 p) {
    float bars = 1;
    for (int bar = 0; bar < 4; ++bar) {
      const float top = -0.3f + 0.33f * static_cast<float>(bar);
      // Centre and half height are chosen so that every bar stands on y = -0.72 and ends at its
      // own top, from -0.3 for the first to 0.69 for the last.
      bars = std::min(bars, RoundBox(p, {-0.6f + 0.4f * static_cast<float>(bar), (top - 0.72f) / 2},
                                     {0.13f, (top + 0.72f) / 2}, 0.05f));
    }
    Sign(pixel, p, bars, {0.25f, 0.85f, 0.65f, 1});
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Settings() {
  static const std::shared_ptr<Texture> icon = MakeSign("SettingsIcon", [](Pixel& pixel, Vector2 p) {
    float gear = Circle(p, {0, 0}, 0.6f);
    for (int tooth = 0; tooth < 8; ++tooth) {
      const float angle = 3.14159265f / 4 * static_cast<float>(tooth);
      // Turns the pixel rather than the tooth, so one upright box tested at eight angles gives all
      // the teeth. The box starts at 0.54, inside the disc of 0.6, so no gap opens.
      const Vector2 turned{p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle)};
      gear = std::min(gear, RoundBox(turned, {0, 0.7f}, {0.15f, 0.16f}, 0.05f));
    }
    // The hole is cut before Sign sees the distance, so the rim lines the hole as well as the
    // outside.
    Sign(pixel, p, std::max(gear, -Circle(p, {0, 0}, 0.25f)), {0.8f, 0.84f, 0.92f, 1});
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Magnet() {
  // A horseshoe open upwards, its poles white.
  static const std::shared_ptr<Texture> icon = MakeSign("MagnetIcon", [](Pixel& pixel, Vector2 p) {
    // Only the lower half of the ring is kept; it ends at y = 0.05, where the legs begin with the
    // same 0.48 width.
    const float bend = std::max(std::abs(Circle(p, {0, 0.05f}, 0.52f)) - 0.24f, p.y - 0.05f);
    const float legs = std::min(RoundBox(p, {-0.52f, 0.42f}, {0.24f, 0.37f}, 0.03f),
                                RoundBox(p, {0.52f, 0.42f}, {0.24f, 0.37f}, 0.03f));
    const float magnet = std::min(bend, legs);
    Sign(pixel, p, magnet, {0.92f, 0.2f, 0.2f, 1});
    // Limited to the magnet's own shape above y = 0.5, and laid after Sign so the poles cover its
    // sheen.
    pixel.Fill(std::max(magnet, 0.5f - p.y), {0.95f, 0.95f, 1, 1});
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Shield() {
  static const std::shared_ptr<Texture> icon = MakeSign("ShieldIcon", [](Pixel& pixel, Vector2 p) {
    // Rounded by drawing it a little inside its outline.
    const std::array<Vector2, 5> outline{{{-0.62f, 0.78f}, {0.62f, 0.78f}, {0.62f, 0.2f}, {0, -0.8f}, {-0.62f, 0.2f}}};
    const float shield = Polygon(p, outline) - 0.08f;
    Sign(pixel, p, shield, {0.25f, 0.6f, 1, 1});
    // An inner line following the outline, from 0.135 to 0.205 inside the edge.
    pixel.Fill(std::abs(shield + 0.17f) - 0.035f, {0.8f, 0.92f, 1, 1});
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Boost() {
  // A lightning bolt.
  static const std::shared_ptr<Texture> icon = MakeSign("BoostIcon", [](Pixel& pixel, Vector2 p) {
    const std::array<Vector2, 7> bolt{
        {{-0.05f, 0.9f}, {0.5f, 0.9f}, {0.12f, 0.2f}, {0.5f, 0.2f}, {-0.2f, -0.9f}, {0, -0.1f}, {-0.45f, -0.1f}}};
    Sign(pixel, p, Polygon(p, bolt), {0.45f, 0.95f, 0.35f, 1});
  });
  return icon;
}

std::shared_ptr<Texture> Icons::Emblem() {
  static const std::shared_ptr<Texture> icon = Paint("Emblem", 256, [](Pixel& pixel, Vector2 p) {
    constexpr float kHorizon = -0.05f;
    const float badge = Circle(p, {0, 0}, 0.84f);
    pixel.Fill(Circle(p, {0, 0}, 0.98f), kRim);
    // The badge's 0.84 later covers the middle, leaving a gold ring out to 0.93 and a dark one out
    // to 0.98.
    pixel.Fill(Circle(p, {0, 0}, 0.93f), Lighter({0.95f, 0.72f, 0.18f, 1}, 0.15f * p.y));
    // Sky, deep at the top and warm at the horizon, and the ground.
    const float t = std::clamp((p.y - kHorizon) / 0.9f, 0.0f, 1.0f);
    // `t` runs from 0 at the horizon to 1 at y = 0.85, just above the badge's top, taking the
    // colour from orange to dark blue.
    pixel.Fill(badge, {0.98f - 0.9f * t, 0.6f - 0.35f * t, 0.35f + 0.15f * t, 1});
    // Covers the sky below the horizon, so it has to come after it.
    pixel.Fill(std::max(badge, p.y - kHorizon), {0.1f, 0.3f, 0.22f, 1});
    // The coin rising over the horizon.
    const float coin = std::max({Circle(p, {0, kHorizon + 0.1f}, 0.36f), p.y - 0.9f, kHorizon - p.y});
    pixel.Fill(coin, {1, 0.82f, 0.2f, 1});
    pixel.Fill(std::max(std::abs(Circle(p, {0, kHorizon + 0.1f}, 0.24f)) - 0.035f, kHorizon - p.y),
               {0.8f, 0.52f, 0.05f, 1});
    // The road to it, with its kerbs and lane marks.
    const std::array<Vector2, 4> road{{{-0.07f, kHorizon}, {0.07f, kHorizon}, {0.62f, -0.9f}, {-0.62f, -0.9f}}};
    // The road's lower corners lie outside the badge, so the road is clipped to it.
    const float track = std::max(Polygon(p, road), badge);
    pixel.Fill(track, {0.32f, 0.34f, 0.4f, 1});
    for (const float side : {-1.0f, 1.0f}) {
      const float kerb = std::max(Segment(p, {side * 0.07f, kHorizon}, {side * 0.62f, -0.9f}) - 0.035f, badge);
      // Stripes repeat every 1/9 of a unit in height, half red and half white.
      const bool red = std::fmod(std::abs(p.y) * 9, 1.0f) < 0.5f;
      pixel.Fill(kerb, red ? Color{0.9f, 0.15f, 0.15f, 1} : kWhite);
    }
    const bool dash = std::fmod(std::abs(p.y) * 6, 1.0f) < 0.55f;
    // Widens the marks towards the viewer: half a mark is about 0.014 at the horizon and 0.039 at
    // y = -0.9.
    if (dash) pixel.Fill(std::max(Segment(p, {0, kHorizon}, {0, -0.9f}) - 0.012f + 0.03f * p.y, badge), kWhite);
    // Drawn last, so this dark line hides the edge where the scene was clipped.
    pixel.Fill(std::abs(badge) - 0.02f, kRim);
  });
  return icon;
}

}  // namespace brisko
