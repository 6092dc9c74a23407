#include "game/common/kit/Icons.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace brisko {

std::shared_ptr<Texture> Icons::Pause() {
  constexpr int kSize = 64;
  constexpr float kCentre = (kSize - 1) / 2.0f;
  auto icon = std::make_shared<Texture>("PauseIcon", kSize, kSize, kClear);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float r = std::hypot(static_cast<float>(x) - kCentre, static_cast<float>(y) - kCentre);
      if (r > kSize / 2.0f) continue;
      const bool bar = y >= 18 && y < 46 && ((x >= 20 && x < 28) || (x >= 36 && x < 44));
      icon->SetPixel(x, y, bar ? kWhite : Color{0.1f, 0.15f, 0.25f, 0.75f});
    }
  }
  icon->Apply();
  return icon;
}

}  // namespace brisko
