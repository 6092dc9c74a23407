#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace brisko {

class Texture;

// A 5 x 7 pixel capital-letter font, for text painted into generated
// pictures (the billboards' place names). Letters other than A-Z and the
// space are left blank.
struct PixelFont {
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 7;
  static constexpr int kAdvance = kGlyphWidth + 1;

  [[nodiscard]] static int TextWidth(std::string_view text, int scale = 1);
  // Paints `text` with its lower-left corner at (x, y); rows go up.
  static void Paint(Texture& texture, std::string_view text, int x, int y, Color color, int scale = 1);
};

}  // namespace brisko
