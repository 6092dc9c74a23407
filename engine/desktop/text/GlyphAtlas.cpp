/*
 * Measures a line of text by its glyphs' advances and gives glyphs their places in the shared
 * bitmap, without drawing into it.
 */
#include "engine/desktop/text/GlyphAtlas.h"

#include <algorithm>

namespace brisko {

float GlyphAtlas::LineWidth(std::string_view text) const {
  float width = 0;
  for (char c : text) {
    if (c == '\n') break;
    width += Of(c).advance;
  }
  return width;
}

void GlyphAtlas::PackOnShelves(const std::vector<Glyph*>& placed) {
  width = pixelSize * 16;
  int penX = 1, penY = 1, shelf = 0;
  for (Glyph* g : placed) {
    // The extra 1 keeps a free column at the right edge: in a 160 wide bitmap, a 10 wide glyph at
    // 150 starts a new shelf.
    if (penX + g->width + 1 > width) {
      penX = 1;
      penY += shelf + 1;
      shelf = 0;
    }
    g->x = penX;
    g->y = penY;
    penX += g->width + 1;
    shelf = std::max(shelf, g->height);
  }
  height = penY + shelf + 1;
  coverage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

}  // namespace brisko
