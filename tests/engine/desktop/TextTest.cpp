// Text from TrueType fonts: 8-bit characters through the font's map, and
// the line breaking and alignment of a label's rectangle.
#include <string>

#include <gtest/gtest.h>

#include "engine/desktop/text/FontFile.h"
#include "engine/desktop/text/FontLibrary.h"
#include "engine/desktop/text/TextLayout.h"
#include "engine/desktop/text/Windows1252.h"
#include "engine/log/Log.h"
#include "engine/ui/Font.h"

namespace brisko {
namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    std::string error;
    mFont = FontFile::Open(FontLibrary::Locate(FontLibrary::kDefaultFontFile), &error);
    ASSERT_NE(mFont, nullptr) << error;
    mAtlas = mFont->BuildAtlas(32);
  }
  std::unique_ptr<FontFile> mFont;
  GlyphAtlas mAtlas;
};

TEST_F(TextTest, BytesAreLatin1CodePoints) {
  for (const char c : std::string("Az09 \xe9\xfc\xa3")) {
    EXPECT_TRUE(mAtlas.Of(c).present) << static_cast<int>(static_cast<unsigned char>(c));
  }
  // 'A' and 'e acute' are different glyphs with ink; the space has none but moves the pen.
  EXPECT_GT(mAtlas.Of('A').width, 0);
  EXPECT_GT(mAtlas.Of('\xe9').height, mAtlas.Of('e').height);
  EXPECT_EQ(mAtlas.Of(' ').width, 0);
  EXPECT_GT(mAtlas.Of(' ').advance, 0);
  // Control bytes draw nothing; 0x80-0x9F draw their Windows-1252 character
  // where it has one (0x85 the ellipsis, 0x81 none).
  EXPECT_FALSE(mAtlas.Of('\x01').present);
  EXPECT_TRUE(mAtlas.Of('\x85').present);
  EXPECT_FALSE(mAtlas.Of('\x81').present);
  // Every glyph lies inside the bitmap.
  for (const GlyphAtlas::Glyph& g : mAtlas.glyphs) {
    if (!g.present) continue;
    EXPECT_LE(g.x + g.width, mAtlas.width);
    EXPECT_LE(g.y + g.height, mAtlas.height);
  }
}

TEST_F(TextTest, OutlinedAtlasesHoldEachGlyphGrownAllRound) {
  constexpr int kOutline = 3;
  const GlyphAtlas outlined = mFont->BuildAtlas(32, kOutline);
  EXPECT_EQ(outlined.outlinePixels, kOutline);
  for (const char c : std::string("A8g\xe9")) {
    SCOPED_TRACE(c);
    const GlyphAtlas::Glyph& fill = outlined.Of(c);
    const GlyphAtlas::Glyph& rim = outlined.OutlineOf(c);
    ASSERT_TRUE(rim.present);
    // The same glyph as without an outline, and its rim reaching the outline's width past it on every side.
    EXPECT_EQ(fill.width, mAtlas.Of(c).width);
    EXPECT_NEAR(rim.width, fill.width + 2 * kOutline, 2);
    EXPECT_NEAR(rim.height, fill.height + 2 * kOutline, 2);
    EXPECT_NEAR(rim.bearingX, fill.bearingX - kOutline, 1);
    EXPECT_NEAR(rim.bearingY, fill.bearingY + kOutline, 1);
    EXPECT_LE(rim.x + rim.width, outlined.width);
    EXPECT_LE(rim.y + rim.height, outlined.height);
  }
  // Without an outline there are no rims.
  EXPECT_FALSE(mAtlas.OutlineOf('A').present);
}

TEST_F(TextTest, TheTypographicApostropheOfAnEightBitTextDraws) {
  // "don\x92t" of the error messages: byte 0x92 is U+2019 in Windows-1252.
  EXPECT_EQ(Windows1252CodePoint(0x92), U'\u2019');
  for (const char c : std::string("\x92\x80\x93\x94")) {
    EXPECT_TRUE(mAtlas.Of(c).present) << static_cast<int>(static_cast<unsigned char>(c));
    EXPECT_GT(mAtlas.Of(c).width, 0);
  }
}

TEST_F(TextTest, UnreadableFontsFallBackToTheDefault) {
  std::string error;
  EXPECT_EQ(FontFile::Open("/nonexistent/font.ttf", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);

  FontLibrary library;
  ASSERT_NE(library.defaultFace(), nullptr);
  const Font missing("Sinhala", "fonts/missing-legacy.ttf");
  EXPECT_EQ(library.Get(&missing), library.defaultFace());
  EXPECT_EQ(library.Get(nullptr), library.defaultFace());
}

TEST(FontCheck, AMissingPackagedFontIsNamedWithItsPackage) {
  EXPECT_EQ(FontLibrary::MissingFont(), "") << "the build machine has the game's fonts";
  const PackagedFont absent[] = {{"fonts/Absent.ttf", "Tamil", "fonts-absent", "/nonexistent/Absent.ttf"}};
  EXPECT_EQ(FontLibrary::MissingFont(absent),
            "the Tamil font Absent.ttf is missing: install the Debian package fonts-absent");
}

TEST_F(TextTest, LinesBreakAtSpacesNewlinesAndOverlongWords) {
  const float a = mAtlas.Of('a').advance;
  struct Case {
    std::string text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa aaa", a * 10, true, {"aaa aaa"}},
      {"aaa aaa", a * 5, true, {"aaa", "aaa"}},
      {"aaa aaa", a * 5, false, {"aaa aaa"}},
      {"aa\naa", a * 10, true, {"aa", "aa"}},
      {"aaaaaaaa", a * 3.5f, true, {"aaa", "aaa", "aa"}},
      {"aaaaaaaa", a * 4, true, {"aaaa", "aaaa"}},             // a line that fits exactly stays whole
      {"a a\naaaaaa", a * 4.5f, true, {"a a", "aaaa", "aa"}},  // no break at a space of the line before
      {"", a * 3, true, {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextLayout layout = TextLayout::Build(mAtlas, c.text, {c.width, 200}, TextAnchor::kUpperLeft, c.wrap, 1);
    std::vector<std::string> lines;
    for (const auto& line : layout.lines) lines.push_back(c.text.substr(line.begin, line.end - line.begin));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
  const Vector2 rect{400, 300};
  const std::string text = "Brisko";
  const float width = mAtlas.LineWidth(text);
  const auto first = [&](TextAnchor anchor) {
    return TextLayout::Build(mAtlas, text, rect, anchor, true, 1).glyphs.front().origin;
  };
  EXPECT_FLOAT_EQ(first(TextAnchor::kUpperLeft).x, 0);
  EXPECT_NEAR(first(TextAnchor::kMiddleCenter).x, (rect.x - width) / 2, 1);
  EXPECT_NEAR(first(TextAnchor::kLowerRight).x, rect.x - width, 1);
  // Upper text hangs from the top, lower text sits on the bottom, middle between.
  const float upper = first(TextAnchor::kUpperLeft).y;
  const float middle = first(TextAnchor::kMiddleLeft).y;
  const float lower = first(TextAnchor::kLowerLeft).y;
  EXPECT_NEAR(upper, rect.y - mAtlas.ascender, 1);
  EXPECT_NEAR(lower, -mAtlas.descender, 1);
  EXPECT_NEAR(middle, (upper + lower) / 2, 1);
  // The caret follows the last character.
  const TextLayout layout = TextLayout::Build(mAtlas, text, rect, TextAnchor::kUpperLeft, true, 1);
  EXPECT_NEAR(layout.caret.x, width, 0.5f);
}

}  // namespace
}  // namespace brisko
