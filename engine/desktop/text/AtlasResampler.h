#pragma once

#include <span>

#include "engine/desktop/text/GlyphAtlas.h"

namespace brisko {

// A glyph atlas at any pixel size, made from atlases baked ahead at a
// ladder of sizes (GlyphAtlasFile): the nearest baked size at or above the
// one wanted is scaled down by area averaging, which keeps the strokes'
// weight, and its metrics with it. With `outlinePixels` every glyph also
// gets an outline grown that far out by its distance to the glyph's ink,
// edge smoothed over a pixel, as a round-joined stroke would draw it.
// An empty ladder gives an empty atlas.
[[nodiscard]] GlyphAtlas ResampleAtlas(std::span<const GlyphAtlas> ladder, int pixelSize, int outlinePixels = 0);

}  // namespace brisko
