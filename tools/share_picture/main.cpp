// brisko-share-picture FILE: paints the picture a player shares from the
// score screen as the game's own, a gold cup under the game's name on the
// evening sky of the runner, and writes it as a PNG.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "game/common/kit/PixelFont.h"

namespace {

using brisko::Color;

constexpr int kSize = 720;
constexpr Color kGold{0.98f, 0.78f, 0.18f, 1};
constexpr Color kDarkGold{0.72f, 0.5f, 0.1f, 1};

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The cup, in pixels from the bottom-left; nothing outside it.
bool CupAt(float x, float y, Color& colour) {
  const float cx = kSize / 2.0f;
  const float u = x - cx;
  // The bowl: the lower half of a disc, widened at the rim.
  const float bowlTop = 470, bowlR = 150;
  const float r = std::hypot(u, y - bowlTop);
  if (y <= bowlTop && r <= bowlR) {
    colour = r > bowlR - 14 ? kDarkGold : Mix(kGold, {1, 0.95f, 0.7f, 1}, std::max(0.0f, -u / bowlR) * 0.6f);
    return true;
  }
  // Handles: rings either side of the bowl.
  for (const float side : {-1.0f, 1.0f}) {
    const float h = std::hypot(u - side * 150, y - 410);
    if (h >= 38 && h <= 56 && u * side > 150) {
      colour = kDarkGold;
      return true;
    }
  }
  // Stem and foot.
  if (std::abs(u) <= 22 && y >= 250 && y < 330) {
    colour = kDarkGold;
    return true;
  }
  if (std::abs(u) <= 110 && y >= 200 && y < 250) {
    colour = y > 238 ? kGold : kDarkGold;
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brisko-share-picture FILE\n");
    return 2;
  }
  brisko::Texture picture("AA", kSize, kSize);
  const Color low{0.1f, 0.08f, 0.3f, 1};
  const Color high{0.85f, 0.35f, 0.35f, 1};
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Color colour = Mix(low, high, static_cast<float>(y) / kSize);
      // Rays from behind the cup.
      const float angle = std::atan2(static_cast<float>(y) - 400, static_cast<float>(x) - kSize / 2.0f);
      if (std::fmod(angle * 12 / 3.14159265f + 24, 2.0f) < 1.0f) colour = Mix(colour, brisko::kWhite, 0.08f);
      CupAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, colour);
      picture.SetPixel(x, y, colour);
    }
  }
  const auto centred = [&](const char* text, int y, int scale, Color colour) {
    const int width = brisko::PixelFont::TextWidth(text, scale);
    brisko::PixelFont::Paint(picture, text, (kSize - width) / 2 + scale / 2, y - scale / 2, {0, 0, 0, 0.5f}, scale);
    brisko::PixelFont::Paint(picture, text, (kSize - width) / 2, y, colour, scale);
  };
  centred("TELQUOR", 640, 7, brisko::kWhite);
  centred("BRISKO", 565, 9, kGold);
  centred("I SCORED", 80, 8, brisko::kWhite);
  std::string error;
  if (!brisko::WritePng(argv[1], kSize, kSize, picture.pixels().data(), &error)) {
    std::fprintf(stderr, "brisko-share-picture: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
