// The Sinhala and Tamil fonts the build provides, under the names the game's
// scenes give them: every byte their encoding tables use, and every byte of
// the game's own Sinhala and Tamil texts, has a glyph of its own, and a label
// in either script draws that script, not the Latin letters the same bytes
// are in the English font.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/desktop/text/FontFile.h"
#include "engine/desktop/text/FontLibrary.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "game/common/legacy_text/LegacyScripts.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/texts/TextTable.h"
#include "tests/engine/desktop/WindowFixture.h"

namespace brisko::testing {
namespace {

struct LegacyFont {
  LegacyScript script;
  const char* fontFile;
  const char* sample;  // Unicode; drawn through its legacy bytes
};

const LegacyFont kFonts[] = {
    {LegacyScript::kSinhala, FontLibrary::kSinhalaFontFile, "ක්‍රීඩාව කොළඹ"},
    // TSCII's quotes sit where only Windows-1252 code points reach them.
    {LegacyScript::kTamil, FontLibrary::kTamilFontFile, "‘விளையாட்டு’ கொடு"},
};

// A byte without a glyph would be drawn as a box, or not at all: every byte
// of the encoding table, and every byte of the game's own texts.
TEST(LegacyFontTest, EveryByteOfTheTableAndOfTheGamesTextsHasItsOwnGlyph) {
  SetLogQuiet(true);
  for (const LegacyFont& legacy : kFonts) {
    SCOPED_TRACE(legacy.fontFile);
    std::string error;
    const auto font = FontFile::Open(FontLibrary::Locate(legacy.fontFile), &error);
    ASSERT_NE(font, nullptr) << error;
    const GlyphAtlas atlas = font->BuildAtlas(48);
    for (const EncodingTable::Glyph& glyph : LegacyCodecFor(legacy.script).table().glyphs()) {
      if (glyph.byte == '\n') continue;
      const GlyphAtlas::Glyph& drawn = atlas.glyphs[glyph.byte];
      EXPECT_TRUE(drawn.present) << "byte " << int(glyph.byte);
      if (glyph.byte != ' ') {
        EXPECT_GT(drawn.width * drawn.height, 0) << "byte " << int(glyph.byte);
      }
    }
    int bytes = 0;
    for (const TextRow& row : TextTable()) {
      const char* text = legacy.script == LegacyScript::kSinhala ? row.sinhala : row.tamil;
      if (text == nullptr) continue;
      for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte == '\n') continue;
        ++bytes;
        EXPECT_TRUE(atlas.glyphs[byte].present) << row.name << ": byte " << int(byte);
      }
    }
    EXPECT_GT(bytes, 2000) << "the table's texts";
  }
}

class LegacyLabelTest : public WindowFixture {};

TEST_F(LegacyLabelTest, ALabelShowsItsScriptOnlyInItsOwnFont) {
  Label* label = nullptr;
  ASSERT_TRUE(Open([&label](Scene& s) {
    GameObject& cameraObject = s.CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.clearFlags = Camera::Clear::kSolidColor;
    camera.backgroundColor = {0.1f, 0.1f, 0.3f, 1};
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& text = s.CreateObject("Text", &canvas.transform());
    text.AddComponent<RectLayout>().Set({0.5f, 0.5f}, {0, 0}, {1000, 240});
    label = &text.AddComponent<Label>();
    label->color = kWhite;
    label->fontSize = 90;
    label->wrap = false;
  }));
  const ScreenRect rect = mEngine->scenes().active()->Find("Canvas/Text")->GetComponent<RectLayout>()->GetScreenRect();
  const FramePixels empty = Capture();
  const auto english = std::make_shared<Font>("EnglishFont", FontLibrary::kDefaultFontFile);

  // Drawn in its own font, then the same bytes in the English font, which
  // are other shapes altogether.
  const auto drawsItsScript = [&] {
    const FramePixels own = Capture();
    label->font = english;
    const FramePixels latin = Capture();
    const int ink = own.CountDifferent(empty, rect, 0.3f);
    EXPECT_GT(ink, 1500);
    EXPECT_GT(own.CountDifferent(latin, rect, 0.3f), ink / 2);
  };
  for (const LegacyFont& legacy : kFonts) {
    SCOPED_TRACE(legacy.fontFile);
    const LegacyCodec::Result bytes = LegacyCodecFor(legacy.script).ToLegacy(legacy.sample);
    ASSERT_TRUE(bytes.ok()) << bytes.error;
    label->text = bytes.text;
    label->font = std::make_shared<Font>("LegacyFont", legacy.fontFile);
    drawsItsScript();
  }
  // Texts of the table, put on the label as the scenes do: text and font together.
  for (const auto& [key, language] :
       {std::pair{TextKey::kGameOver, LanguageId::kSinhala}, std::pair{TextKey::kChooseLanguage, LanguageId::kTamil}}) {
    SCOPED_TRACE(std::string(TextRowOf(key).name) + " in language " + std::to_string(language));
    ASSERT_TRUE(ShowText(*label, FontSet::Game(), key, language));
    ASSERT_EQ(label->font, FontSet::Game().For(language));
    drawsItsScript();
  }
}

}  // namespace
}  // namespace brisko::testing
