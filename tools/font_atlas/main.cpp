// brisko-font-atlas: renders a font's glyph atlases at the ladder of pixel
// sizes the browser build scales its text from, and writes them to one file
// (engine/desktop/text/GlyphAtlasFile.h). The browser has no FreeType; the
// fonts are 8-bit, so every glyph of a font fits a small atlas.
//
//   brisko-font-atlas OUT.atlas FONT.ttf
#include <cstdio>
#include <string>
#include <vector>

#include "engine/desktop/text/FontFile.h"
#include "engine/desktop/text/GlyphAtlasFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: brisko-font-atlas OUT.atlas FONT.ttf\n");
    return 2;
  }
  std::string error;
  const auto font = brisko::FontFile::Open(argv[2], &error);
  if (!font) {
    std::fprintf(stderr, "brisko-font-atlas: %s\n", error.c_str());
    return 1;
  }
  std::vector<brisko::GlyphAtlas> atlases;
  for (int size : brisko::kBakedPixelSizes) atlases.push_back(font->BuildAtlas(size));
  if (!brisko::WriteGlyphAtlases(argv[1], atlases, &error)) {
    std::fprintf(stderr, "brisko-font-atlas: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
