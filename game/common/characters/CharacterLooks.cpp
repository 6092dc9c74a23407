/*
 * Paints the body atlas pixel by pixel and makes the four materials that go with it. The body
 * material draws through the atlas, while the head material has no texture, since its colours come
 * from the vertices. Both start out white so as not to tint those colours.
 */
#include "game/common/characters/CharacterLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureShapes.h"
#include "game/common/characters/CharacterPaint.h"

namespace brisko {

namespace {

constexpr int kCellPixels = 4;

// The plain corner is asked for first. The other cells count along the rows, as PaintUv does, so
// column 3 of row 1 is paint 19; cells from 32 on have no paint and stay white.
Color CellColour(int column, int row) {
  if (IsPlainCell(column, row)) return PlainBodyColour();
  const int index = row * kAtlasCells + column;
  return index < static_cast<int>(Paint::kCount) ? PaintColour(static_cast<Paint>(index)) : kWhite;
}

}  // namespace

CharacterLooks CharacterLooks::Make() {
  CharacterLooks looks;
  constexpr int kSize = kAtlasCells * kCellPixels;
  looks.atlas = std::make_shared<Texture>("CharacterAtlas", kSize, kSize, kWhite);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) looks.atlas->SetPixel(x, y, CellColour(x / kCellPixels, y / kCellPixels));
  }
  // Without smoothing, a cell's colour does not bleed into its neighbours.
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
