#include "scenes/characters/CharacterLooks.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureShapes.h"

namespace brisko {

CharacterLooks CharacterLooks::Make() {
  CharacterLooks looks;
  // 16 x 16 cells of flat colour, the top-left one the plain look shown
  // while the character is faded out.
  constexpr int kCells = 16;
  looks.atlas = std::make_shared<Texture>("CharacterAtlas", kCells * 4, kCells * 4, kWhite);
  for (int y = 0; y < kCells * 4; ++y) {
    for (int x = 0; x < kCells * 4; ++x) {
      const int cx = x / 4;
      const int cy = y / 4;
      looks.atlas->SetPixel(x, y, {0.3f + 0.04f * cx, 0.2f + 0.05f * (cy % 8), 0.6f - 0.03f * cx, 1});
    }
  }
  looks.atlas->pointFilter = true;
  looks.atlas->Apply();

  looks.body = std::make_shared<Material>("Character", ShaderKind::kLit, kWhite);
  looks.body->mainTexture = looks.atlas;
  looks.head = std::make_shared<Material>("CharacterHead", ShaderKind::kLit, kWhite);
  looks.headGlow = std::make_shared<Material>("HeadGlow", ShaderKind::kAdditive, Color{1, 0.9f, 0.6f, 0.6f});
  looks.headGlow->mainTexture = SoftSpotTexture();  // a halo, not a square
  looks.shield = std::make_shared<Material>("Shield", ShaderKind::kTransparent, Color{0.4f, 0.8f, 1, 0.7f});
  return looks;
}

}  // namespace brisko
