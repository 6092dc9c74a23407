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

namespace {

// Neighbours at most a third apart, so a size between two is scaled down by
// less than a quarter; the top is the largest size the renderer asks for.
// The big sizes are most of the package: each more would cost a fifth.
constexpr int kLadder[] = {10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};

}  // namespace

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
  for (int size : kLadder) atlases.push_back(font->BuildAtlas(size));
  if (!brisko::WriteGlyphAtlases(argv[1], atlases, &error)) {
    std::fprintf(stderr, "brisko-font-atlas: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
