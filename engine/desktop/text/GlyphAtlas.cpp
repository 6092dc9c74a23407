#include "engine/desktop/text/GlyphAtlas.h"

namespace brisko {

float GlyphAtlas::LineWidth(std::string_view text) const {
  float width = 0;
  for (char c : text) {
    if (c == '\n') break;
    width += Of(c).advance;
  }
  return width;
}

}  // namespace brisko
