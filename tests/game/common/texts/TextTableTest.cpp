// The text table: a text and its font chosen together by language, the
// English fallback while a variant is unwritten, and placeholders.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/common/legacy_text/LegacyScripts.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/Placeholders.h"
#include "game/common/texts/ShowText.h"
#include "game/common/texts/TextTable.h"

namespace brisko {
namespace {

std::string Sinhala(std::string_view unicode) { return LegacyCodecFor(LegacyScript::kSinhala).ToLegacy(unicode).text; }
std::string Tamil(std::string_view unicode) { return LegacyCodecFor(LegacyScript::kTamil).ToLegacy(unicode).text; }

TEST(TextTable, TextAndFontGoTogether) {
  const FontSet& fonts = FontSet::Game();
  struct Case {
    TextKey key;
    int language;
    std::string text;
    std::shared_ptr<Font> font;
  };
  const Case cases[] = {
      {TextKey::kResume, LanguageId::kEnglish, "Resume", fonts.EnglishFont},
      // Written in Unicode in the texts files, stored as the fonts' bytes by the build.
      {TextKey::kResume, LanguageId::kTamil, Tamil("தொடரவும்"), fonts.TamilFont},
      {TextKey::kResume, LanguageId::kSinhala, Sinhala("දිගටම යන්න"), fonts.SinhalaFont},
      // English only: English, and in the English font, never Latin letters in a legacy face.
      {TextKey::kTutorialSwipeUp, LanguageId::kSinhala, "SWIPE up to move jump!!", fonts.EnglishFont},
      {TextKey::kMenuErrorUserBlocked, LanguageId::kSinhala, "User is Blocked!", fonts.EnglishFont},
      // A language's own name is in its own script, whatever the language.
      {TextKey::kLanguageSinhala, LanguageId::kEnglish, Sinhala("සිංහල"), fonts.SinhalaFont},
      {TextKey::kLanguageTamil, LanguageId::kSinhala, Tamil("தமிழ்"), fonts.TamilFont},
      {TextKey::kLanguageEnglish, LanguageId::kTamil, "English", fonts.EnglishFont},
      // An error's text in each language's own font.
      {TextKey::kRunErrorMaxRevives, LanguageId::kTamil,
       Tamil("அதிகபட்ச உயிர்ப்பிப்புகளை அடைந்துவிட்டீர்கள். புதிய ஆட்டத்தை விளையாடவும்"), fonts.TamilFont},
      {TextKey::kMenuErrorIncorrectPin, LanguageId::kSinhala, Sinhala("පින් අංකය වැරදියි. කරුණාකර නැවත උත්සාහ කරන්න"),
       fonts.SinhalaFont},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(TextRowOf(c.key).name) + " in language " + std::to_string(c.language));
    Label label;
    ASSERT_TRUE(ShowText(label, fonts, c.key, c.language));
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(label.font, c.font);
  }
}

TEST(TextTable, AnUnknownLanguageLeavesTheLabelAlone) {
  Label label;
  label.text = "before";
  label.font = FontSet::Game().TamilFont;
  for (int language : {-1, 3, 99}) {
    EXPECT_FALSE(ShowText(label, FontSet::Game(), TextKey::kHome, language));
    EXPECT_EQ(label.text, "before");
    EXPECT_EQ(label.font, FontSet::Game().TamilFont);
  }
}

TEST(TextTable, PlaceholdersFollowTheTextsOrder) {
  struct Case {
    std::string pattern;
    std::string filled;
  };
  const Case cases[] = {
      {"{0} out of {1} lives remaining", "2 out of 5 lives remaining"},
      {"{1} of {0}", "5 of 2"},  // another word order
      {"{{0}} and {0}", "{0}} and 2"},
      {"{2} missing", " missing"},
      {"no braces", "no braces"},
      {"open { brace", "open { brace"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillPlaceholders(c.pattern, {"2", "5"}), c.filled) << c.pattern;
  Label label;
  ShowText(label, FontSet::Game(), TextKey::kLivesRemaining, LanguageId::kEnglish, {"1", "3"});
  EXPECT_EQ(label.text, "1 out of 3 lives remaining");
}

TEST(TextTable, EveryRowHasItsKeyAndNoStrayPlaceholder) {
  for (const TextRow& row : TextTable()) {
    EXPECT_EQ(&TextRowOf(row.key), &row) << row.name;
    for (const char* text : {row.sinhala, row.english, row.tamil}) {
      if (text == nullptr) continue;
      // Only "{d}" and "{{" have a meaning; anything else is a typo.
      const std::string s = text;
      for (size_t i = s.find('{'); i != std::string::npos; i = s.find('{', i + 2)) {
        const bool digit = i + 2 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) && s[i + 2] == '}';
        const bool escaped = i + 1 < s.size() && s[i + 1] == '{';
        EXPECT_TRUE(digit || escaped) << row.name << ": " << s;
      }
    }
  }
}

// A variant is stored as its legacy bytes: each must read back to Unicode
// and be written again byte for byte, or it is not what its font draws.
TEST(TextTable, EverySinhalaAndTamilVariantIsWellFormedLegacyText) {
  for (const TextRow& row : TextTable()) {
    for (const auto& [text, script] :
         {std::pair{row.sinhala, LegacyScript::kSinhala}, std::pair{row.tamil, LegacyScript::kTamil}}) {
      if (text == nullptr || *text == '\0') continue;
      const LegacyCodec::Result checked = LegacyCodecFor(script).Check(text);
      EXPECT_TRUE(checked.ok()) << row.name << ": " << checked.error;
    }
  }
}

// An error box with only its close control tells the player nothing.
TEST(TextTable, NoErrorTextIsEmptyInAnyLanguage) {
  int errors = 0;
  for (const TextRow& row : TextTable()) {
    if (row.name.find("Error") == std::string_view::npos) continue;
    ++errors;
    for (int language : {LanguageId::kSinhala, LanguageId::kEnglish, LanguageId::kTamil}) {
      const std::optional<LocalText> text = LookUpText(row.key, language);
      ASSERT_TRUE(text.has_value()) << row.name;
      EXPECT_FALSE(text->text.empty()) << row.name << " in language " << language;
    }
  }
  EXPECT_GE(errors, 15) << "the error rows are found by name";
}

}  // namespace
}  // namespace brisko
