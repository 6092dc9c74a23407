// The browser build's text comes from glyph atlases baked at a ladder of
// sizes and scaled to the size asked for. These check that the file keeps
// an atlas exactly, refuses what is not one, and that a scaled atlas draws
// what FreeType would at that size: the same advances and line metrics,
// about the same ink, and outlines that cover their glyphs.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/desktop/text/AtlasResampler.h"
#include "engine/desktop/text/FontFile.h"
#include "engine/desktop/text/GlyphAtlasFile.h"

namespace brisko {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // fonts-dejavu-core

class FontAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    mFont = FontFile::Open(kFont, &error);
    ASSERT_NE(mFont, nullptr) << error;
    mDir = std::filesystem::temp_directory_path() / ("brisko-font-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(mDir);
  }
  void TearDown() override { std::filesystem::remove_all(mDir); }

  std::unique_ptr<FontFile> mFont;
  std::filesystem::path mDir;
};

float Ink(const GlyphAtlas& atlas, const GlyphAtlas::Glyph& g) {
  float sum = 0;
  for (int y = 0; y < g.height; ++y) {
    for (int x = 0; x < g.width; ++x) {
      sum +=
          atlas.coverage[static_cast<size_t>(g.y + y) * static_cast<size_t>(atlas.width) + static_cast<size_t>(g.x + x)];
    }
  }
  return sum / 255.0f;
}

TEST_F(FontAtlasTest, FileKeepsEveryAtlasExactly) {
  const std::vector<GlyphAtlas> baked{mFont->BuildAtlas(12), mFont->BuildAtlas(40)};
  const auto path = mDir / "font.atlas";
  std::string error;
  ASSERT_TRUE(WriteGlyphAtlases(path, baked, &error)) << error;
  const auto read = ReadGlyphAtlases(path, &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), baked.size());
  for (size_t i = 0; i < baked.size(); ++i) {
    const GlyphAtlas &a = baked[i], &b = (*read)[i];
    EXPECT_EQ(b.pixelSize, a.pixelSize);
    EXPECT_EQ(b.width, a.width);
    EXPECT_EQ(b.height, a.height);
    EXPECT_EQ(b.ascender, a.ascender);
    EXPECT_EQ(b.descender, a.descender);
    EXPECT_EQ(b.lineHeight, a.lineHeight);
    EXPECT_EQ(b.coverage, a.coverage);
    for (size_t c = 0; c < 256; ++c) {
      const GlyphAtlas::Glyph &ga = a.glyphs[c], &gb = b.glyphs[c];
      EXPECT_EQ(std::tie(gb.present, gb.x, gb.y, gb.width, gb.height, gb.bearingX, gb.bearingY, gb.advance),
                std::tie(ga.present, ga.x, ga.y, ga.width, ga.height, ga.bearingX, ga.bearingY, ga.advance))
          << "glyph " << c;
    }
  }
}

TEST_F(FontAtlasTest, RefusesWhatIsNotAWholeAtlasFile) {
  const auto good = mDir / "good.atlas";
  ASSERT_TRUE(WriteGlyphAtlases(good, {mFont->BuildAtlas(10)}));
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The first glyph's x, just after the header (magic, count, three sizes, three metrics) and its present byte.
  // The x of 'A' (present in every font): after the header (magic, count,
  // three sizes, three metrics), 65 glyphs of 29 bytes, and its present byte.
  const size_t glyphAx = 8 + 4 + 12 + 12 + 65 * 29 + 1;
  std::string outside = bytes;
  outside[glyphAx + 3] = '\x7f';
  const struct {
    const char* what;
    std::string content;
  } cases[] = {
      {"empty", ""},
      {"another file", "PNG\r\n" + bytes.substr(5)},
      {"cut in the header", bytes.substr(0, 20)},
      {"cut in the glyphs", bytes.substr(0, 2000)},
      {"cut in the coverage", bytes.substr(0, bytes.size() - 1)},
      {"a glyph outside its atlas", outside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = mDir / "bad.atlas";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    std::string error;
    EXPECT_FALSE(ReadGlyphAtlases(path, &error));
    EXPECT_NE(error.find("bad.atlas"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(ReadGlyphAtlases(mDir / "missing.atlas", &error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST_F(FontAtlasTest, ScaledAtlasMeasuresAsFreeTypeDrawsIt) {
  std::vector<GlyphAtlas> ladder;
  for (int size : kBakedPixelSizes) ladder.push_back(mFont->BuildAtlas(size));
  // A baked size itself, sizes just under and well under a baked one, and one below the ladder.
  for (int size : {17, 27, 33, 50, 113, 8}) {
    SCOPED_TRACE(size);
    const GlyphAtlas scaled = ResampleAtlas(ladder, size);
    const GlyphAtlas direct = mFont->BuildAtlas(size);
    EXPECT_EQ(scaled.pixelSize, size);
    // FreeType rounds its line metrics to whole pixels.
    EXPECT_NEAR(scaled.ascender, direct.ascender, 0.04f * static_cast<float>(size) + 1.0f);
    EXPECT_NEAR(scaled.lineHeight, direct.lineHeight, 0.04f * static_cast<float>(size) + 1.0f);
    for (char c : std::string("Hamburgefonts 0123456789")) {
      const GlyphAtlas::Glyph &s = scaled.Of(c), &d = direct.Of(c);
      ASSERT_EQ(s.present, d.present) << c;
      EXPECT_NEAR(s.advance, d.advance, 0.06f * static_cast<float>(size) + 0.5f) << c;
      if (c == ' ') continue;
      EXPECT_NEAR(s.width, d.width, 2) << c;
      EXPECT_NEAR(s.height, d.height, 2) << c;
      EXPECT_NEAR(s.bearingY, d.bearingY, 2) << c;
      // The strokes keep their weight: about as much ink.
      EXPECT_NEAR(Ink(scaled, s), Ink(direct, d), 0.15f * Ink(direct, d) + 1.0f) << c;
    }
  }
  EXPECT_EQ(ResampleAtlas({}, 20).width, 0);
}

TEST_F(FontAtlasTest, OutlinesGrowByTheirWidthAndCoverTheGlyph) {
  const std::vector<GlyphAtlas> ladder{mFont->BuildAtlas(48)};
  for (int outline : {1, 3}) {
    SCOPED_TRACE(outline);
    const GlyphAtlas atlas = ResampleAtlas(ladder, 40, outline);
    EXPECT_EQ(atlas.outlinePixels, outline);
    for (char c : std::string("Aog")) {
      const GlyphAtlas::Glyph &g = atlas.Of(c), &rim = atlas.OutlineOf(c);
      ASSERT_TRUE(rim.present) << c;
      EXPECT_EQ(rim.width, g.width + 2 * outline) << c;
      EXPECT_EQ(rim.height, g.height + 2 * outline) << c;
      EXPECT_EQ(rim.bearingX, g.bearingX - outline) << c;
      EXPECT_EQ(rim.bearingY, g.bearingY + outline) << c;
      // Wherever the glyph has ink, the outline under it is solid.
      for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
          const auto at = [&](const GlyphAtlas::Glyph& h, int px, int py) {
            return atlas.coverage[static_cast<size_t>(h.y + py) * static_cast<size_t>(atlas.width) +
                                  static_cast<size_t>(h.x + px)];
          };
          if (at(g, x, y) >= 128) {
            ASSERT_EQ(at(rim, x + outline, y + outline), 255) << c << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace brisko
