#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace brisko {

// The 256 glyphs of an 8-bit font at one pixel size, packed into one
// single-channel coverage bitmap. A text byte indexes `glyphs` directly.
// An atlas built with an outline also holds each glyph grown by that many
// pixels all round (`outlines`, same bitmap), the rim drawn under the text.
struct GlyphAtlas {
  struct Glyph {
    bool present = false;
    int x = 0, y = 0;           // top-left corner in the bitmap
    int width = 0, height = 0;  // bitmap size, pixels
    int bearingX = 0;           // pen to the bitmap's left edge
    int bearingY = 0;           // baseline up to the bitmap's top edge
    float advance = 0;          // pen movement, pixels
  };

  int pixelSize = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  // width * height, row 0 at the top
  std::array<Glyph, 256> glyphs{};
  int outlinePixels = 0;
  std::array<Glyph, 256> outlines{};  // present only with outlinePixels > 0
  float ascender = 0;                 // baseline up to the top of the tallest glyphs
  float descender = 0;                // baseline down to the bottom (negative)
  float lineHeight = 0;

  [[nodiscard]] const Glyph& Of(char c) const { return glyphs[static_cast<unsigned char>(c)]; }
  [[nodiscard]] const Glyph& OutlineOf(char c) const { return outlines[static_cast<unsigned char>(c)]; }
  // Width of one line of `text` in pixels; characters the font lacks take no room.
  [[nodiscard]] float LineWidth(std::string_view text) const;
  // Lays `placed` out in rows `pixelSize * 16` wide, a pixel apart, in the
  // order given, and sizes `coverage` (cleared) to hold them all.
  void PackOnShelves(const std::vector<Glyph*>& placed);
};

}  // namespace brisko
