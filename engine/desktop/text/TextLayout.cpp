/*
 * Splits a text into lines by adding up advances, then walks the lines from top to bottom and
 * gives each byte a pen position. Breaking comes first because the block's height, and with it the
 * first baseline, depends on the number of lines. Both passes use the same advances and scale, so
 * a line's measured width matches the pen's travel along it.
 */
#include "engine/desktop/text/TextLayout.h"

#include <cmath>

namespace brisko {

namespace {

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

std::vector<TextLayout::Line> BreakLines(const GlyphAtlas& atlas, std::string_view text, float maxWidth, bool wrap,
                                         float scale) {
  std::vector<TextLayout::Line> lines;
  TextLayout::Line line;
  size_t lastSpace = std::string_view::npos;
  float widthAtSpace = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      line.end = i;
      lines.push_back(line);
      line = {i + 1, i + 1, 0};
      lastSpace = std::string_view::npos;
      continue;
    }
    const float advance = atlas.Of(c).advance * scale;
    // A space never causes a break, so spaces may hang over the edge. The test on line.begin keeps
    // a glyph wider than the rectangle from pushing an empty line before itself.
    if (wrap && c != ' ' && line.width + advance > maxWidth && i > line.begin) {
      if (lastSpace != std::string_view::npos) {
        // Break at the last space: the space itself is dropped.
        lines.push_back({line.begin, lastSpace, widthAtSpace});
        // With advances of 10 and a maxWidth of 40, "ab cd" overflows at 'd' (40 + 10): the first
        // line is bytes 0 to 2 with width 20, and the new one starts at 3 with a rest of 10 for
        // the 'c' already passed.
        const size_t next = lastSpace + 1;
        float rest = 0;
        for (size_t j = next; j < i; ++j) rest += atlas.Of(text[j]).advance * scale;
        line = {next, next, rest};
      } else {
        line.end = i;
        lines.push_back(line);
        line = {i, i, 0};
      }
      lastSpace = std::string_view::npos;
    }
    if (c == ' ') {
      lastSpace = i;
      widthAtSpace = line.width;
    }
    line.width += advance;
  }
  // The last line is pushed even when empty, so there is at least one and the size() - 1 in Build
  // cannot wrap.
  line.end = text.size();
  lines.push_back(line);
  return lines;
}

}  // namespace

TextLayout TextLayout::Build(const GlyphAtlas& atlas, std::string_view text, Vector2 rectSize, TextAnchor alignment,
                             bool wrap, float lineSpacing, float scale) {
  TextLayout layout;
  layout.lines = BreakLines(atlas, text, rectSize.x, wrap, scale);
  const float lineHeight = atlas.lineHeight * scale * lineSpacing;
  const float ascender = atlas.ascender * scale;
  const float descender = atlas.descender * scale;
  const float blockHeight = ascender - descender + lineHeight * static_cast<float>(layout.lines.size() - 1);
  float top = rectSize.y;  // upper: the block's top at the rectangle's top
  // A block 40 high in a rectangle 100 high gets its top at 70, with 30 left above and below.
  if (Row(alignment) == 1) top = (rectSize.y + blockHeight) / 2;
  if (Row(alignment) == 2) top = blockHeight;

  layout.glyphs.reserve(text.size());
  float baseline = top - ascender;
  for (const Line& line : layout.lines) {
    float x = 0;
    if (Column(alignment) == 1) x = (rectSize.x - line.width) / 2;
    if (Column(alignment) == 2) x = rectSize.x - line.width;
    // Only the start of the line is rounded to a whole pixel; the advances after it keep their
    // fractions.
    x = std::round(x);
    const float y = std::round(baseline);
    for (size_t i = line.begin; i < line.end; ++i) {
      const char c = text[i];
      layout.glyphs.push_back({c, {x, y}});
      x += atlas.Of(c).advance * scale;
    }
    layout.caret = {x, y};
    baseline -= lineHeight;
  }
  return layout;
}

}  // namespace brisko
