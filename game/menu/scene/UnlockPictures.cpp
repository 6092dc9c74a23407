#include "game/menu/scene/UnlockPictures.h"

#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "game/common/characters/CharacterDesigns.h"
#include "game/common/characters/CharacterPaint.h"

namespace brisko {

namespace {

constexpr int kSize = 256;
constexpr int kRays = 16;
constexpr float kPi = 3.14159265f;

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Smooth(float edge0, float edge1, float x) {
  const float t = std::fmin(std::fmax((x - edge0) / (edge1 - edge0), 0.0f), 1.0f);
  return t * t * (3 - 2 * t);
}

// How far the edge of a five-pointed star (a point along angle 0) is from
// its centre along `angle`: the line from a point to the inner corner next to it.
float StarEdge(float angle) {
  constexpr float kOuter = 0.29f, kInner = 0.12f, kHalfPoint = kPi / 5;
  float a = std::fmod(std::fabs(angle), 2 * kHalfPoint);
  if (a > kHalfPoint) a = 2 * kHalfPoint - a;
  const float qx = kInner * std::cos(kHalfPoint), qy = kInner * std::sin(kHalfPoint);
  return kOuter * qy / (std::cos(a) * qy - std::sin(a) * (qx - kOuter));
}

}  // namespace

std::shared_ptr<Texture> MakeUnlockPicture(int characterId) {
  const CharacterDesign& design = DesignOf(characterId);
  const Color rayA = PaintColour(design.top);
  const Color rayB = PaintColour(design.trim);
  constexpr Color kGold{1, 0.84f, 0.3f, 1};
  constexpr Color kGoldDark{0.75f, 0.52f, 0.12f, 1};
  auto picture = std::make_shared<Texture>("UnlockPicture" + std::to_string(characterId), kSize, kSize, kClear);
  picture->repeat = false;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float angle = std::atan2(dy, dx);
      // Rays with soft edges, fading out towards the picture's edge.
      const float ray = 0.5f + 0.5f * std::sin(angle * kRays);
      Color c = Mix(rayA, rayB, Smooth(0.35f, 0.65f, ray));
      c.a = 1 - Smooth(0.8f, 1.0f, r);
      // The medal: a gold disc with a darker rim.
      const float medal = 1 - Smooth(0.40f, 0.42f, r);
      const Color gold = Mix(kGold, kGoldDark, Smooth(0.30f, 0.40f, r));
      c = Mix(c, gold, medal);
      // A white star on the medal, points up.
      const float starEdge = StarEdge(angle - kPi / 2);
      c = Mix(c, kWhite, 1 - Smooth(starEdge - 0.01f, starEdge + 0.01f, r));
      picture->SetPixel(x, y, c);
    }
  }
  picture->Apply();
  return picture;
}

}  // namespace brisko
