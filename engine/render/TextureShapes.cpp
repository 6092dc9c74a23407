#include "engine/render/TextureShapes.h"

#include <cmath>
#include <functional>
#include <string>

namespace brisko {

namespace {

constexpr int kSide = 64;

// A white picture whose alpha is `alpha` of the distance from the centre,
// in radii (0 at the centre, 1 at the middle of an edge), and of the radius
// in pixels.
std::shared_ptr<Texture> Radial(const std::string& name, const std::function<float(float, float)>& alpha) {
  auto texture = std::make_shared<Texture>(name, kSide, kSide, kClear);
  const float radius = kSide / 2.0f;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
      const float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
      texture->SetPixel(x, y, {1, 1, 1, Clamp01(alpha(std::sqrt(dx * dx + dy * dy), radius))});
    }
  }
  texture->repeat = false;
  texture->Apply();
  return texture;
}

}  // namespace

std::shared_ptr<Texture> SoftSpotTexture() {
  static const std::shared_ptr<Texture> spot = Radial("soft spot", [](float d, float /*radius*/) {
    const float t = Clamp01(1 - d);
    return Smooth(t);
  });
  return spot;
}

std::shared_ptr<Texture> RoundCornerTexture() {
  // Opaque inside the circle, a one-pixel smoothed rim.
  static const std::shared_ptr<Texture> corner =
      Radial("round corner", [](float d, float radius) { return (1 - d) * radius + 0.5f; });
  return corner;
}

std::shared_ptr<Texture> VerticalGradientTexture(const std::string& name, Color bottom, Color top) {
  auto texture = std::make_shared<Texture>(name, 4, 64);
  for (int y = 0; y < 64; ++y) {
    const float t = static_cast<float>(y) / 63;
    const Color c{bottom.r + (top.r - bottom.r) * t, bottom.g + (top.g - bottom.g) * t,
                  bottom.b + (top.b - bottom.b) * t, 1};
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, c);
  }
  texture->repeat = false;
  texture->Apply();
  return texture;
}

}  // namespace brisko
