#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/desktop/text/GlyphAtlas.h"
#include "engine/ui/Label.h"

namespace brisko {

// Where each glyph of a label goes, in pixels of the label's own rectangle
// (origin at its bottom-left corner, y up). Lines break at '\n' and, when
// wrapping, before the word that would cross the right edge; a word longer
// than a line breaks where it must.
struct TextLayout {
  struct PlacedGlyph {
    char character;
    Vector2 origin;  // the pen on the baseline
  };
  struct Line {
    size_t begin = 0, end = 0;  // byte range of the text, without the break
    float width = 0;
  };

  std::vector<Line> lines;
  std::vector<PlacedGlyph> glyphs;
  Vector2 caret{0, 0};  // the pen after the last character

  // `scale` is on-screen pixels per atlas pixel (1 unless the atlas size was capped).
  static TextLayout Build(const GlyphAtlas& atlas, std::string_view text, Vector2 rectSize, TextAnchor alignment,
                          bool wrap, float lineSpacing, float scale = 1);
};

}  // namespace brisko
