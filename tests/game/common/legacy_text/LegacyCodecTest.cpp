// Unicode Sinhala and Tamil to the legacy bytes and back, through the
// game's own tables: real words with conjuncts, vowel signs drawn before
// and on both sides of their letter, grantha letters, and what cannot be
// written.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/common/legacy_text/ByteLiteral.h"
#include "game/common/legacy_text/LegacyScripts.h"

namespace brisko {
namespace {

struct Word {
  LegacyScript script;
  const char* unicode;
};

// Names each case by its word in test lists, on one line.
void PrintTo(const Word& w, std::ostream* os) {
  *os << '"';
  for (const char* c = w.unicode; *c != '\0'; ++c) *os << (*c == '\n' ? "\\n" : std::string(1, *c));
  *os << '"';
}

class RoundTrip : public ::testing::TestWithParam<Word> {};

TEST_P(RoundTrip, WordsReadBackAsWritten) {
  const LegacyCodec& codec = LegacyCodecFor(GetParam().script);
  const LegacyCodec::Result legacy = codec.ToLegacy(GetParam().unicode);
  ASSERT_TRUE(legacy.ok()) << legacy.error;
  for (const char c : legacy.text) {
    EXPECT_NE(codec.table().ForByte(static_cast<unsigned char>(c)), nullptr);
  }
  const LegacyCodec::Result checked = codec.Check(legacy.text);
  ASSERT_TRUE(checked.ok()) << checked.error;
  EXPECT_EQ(checked.text, GetParam().unicode) << ToCppLiteral(legacy.text);
}

INSTANTIATE_TEST_SUITE_P(
    Sinhala, RoundTrip,
    ::testing::Values(Word{LegacyScript::kSinhala, "ක්‍රීඩාව"},         // rakaransaya with ී
                      Word{LegacyScript::kSinhala, "ශ්‍රී ලංකාව"},  // ශ්‍රී, anusvara
                      Word{LegacyScript::kSinhala,
                           "ප්‍රමාණවත් කාසි නැත"},  // al-lakuna, ැ
                      Word{LegacyScript::kSinhala, "ත්‍යාගය"},          // yansaya
                      Word{LegacyScript::kSinhala, "ව්‍යාපාරය"},
                      Word{LegacyScript::kSinhala, "ඉංග්‍රීසි"},
                      Word{LegacyScript::kSinhala, "බෙදාගන්න"},  // kombuva before its letter
                      Word{LegacyScript::kSinhala, "කොළඹ"},     // ො on both sides
                      Word{LegacyScript::kSinhala, "දෝෂයක්"},    // ෝ in three parts
                      Word{LegacyScript::kSinhala, "ශේෂය"}, Word{LegacyScript::kSinhala, "කෞතුක"},  // ෞ, කු
                      Word{LegacyScript::kSinhala, "වෛද්‍යවරයා"},              // kombu deka
                      Word{LegacyScript::kSinhala, "ශ්‍රේණිය"},  // kombuva before a conjunct
                      Word{LegacyScript::kSinhala, "ප්‍රේමය"},
                      Word{LegacyScript::kSinhala, "ක්‍ෂණික"},  // touching letters
                      Word{LegacyScript::kSinhala, "රුපියල් 100"},               // රු, digits kept
                      Word{LegacyScript::kSinhala, "රැකියාව"}, Word{LegacyScript::kSinhala, "කූඩුව"},
                      Word{LegacyScript::kSinhala, "ඓතිහාසික ඖෂධ ඍතුව"},
                      Word{LegacyScript::kSinhala, "ඔබට නැවත උත්සාහ කළ හැක!\n{0}"}));

INSTANTIATE_TEST_SUITE_P(
    Tamil, RoundTrip,
    ::testing::Values(Word{LegacyScript::kTamil, "தமிழ்"},
                      Word{LegacyScript::kTamil, "கொடு கோவில்"},        // ொ and ோ on both sides
                      Word{LegacyScript::kTamil, "மௌனம்"},              // ௌ with its length mark
                      Word{LegacyScript::kTamil, "நாணயங்கள் போதவில்லை"},  // ை before its letter
                      Word{LegacyScript::kTamil, "டிக்கெட்"},            // டி ligature
                      Word{LegacyScript::kTamil, "ஸ்ரீ"}, Word{LegacyScript::kTamil, "க்ஷேத்திரம்"},  // grantha க்ஷ under ே
                      Word{LegacyScript::kTamil, "ஜெயம் ஹோட்டல் புஷ்பம்"},  // grantha letters and their pulli forms
                      Word{LegacyScript::kTamil, "பூஜ்ஜியம் ஷூ"},        // ூ as its own sign after grantha
                      Word{LegacyScript::kTamil, "விஞ்ஞானம்"},
                      Word{LegacyScript::kTamil, "‘வணக்கம்’ ௧௯ 25%"}));  // TSCII's quotes and digits

TEST(LegacyCodecTest, BytesAreInTheOrderTheGlyphsAreDrawn) {
  const LegacyCodec& sinhala = LegacyCodecFor(LegacyScript::kSinhala);
  const LegacyCodec& tamil = LegacyCodecFor(LegacyScript::kTamil);
  // කේ: kombuva, then ක with the al-lakuna of ේ.
  EXPECT_EQ(sinhala.ToLegacy("කේ").text, "\x91"
                                         "A\x86");
  // ක්‍යෙ: the kombuva goes before the whole cluster, yansaya and all.
  EXPECT_EQ(sinhala.ToLegacy("ක්‍යෙ").text, "\x91"
                                                      "A\x93");
  // கொ: ெ before க, ா after it. ஸ்ரீ and டி are one byte each.
  EXPECT_EQ(tamil.ToLegacy("கொ").text, "\xA6\xB8\xA1");
  EXPECT_EQ(tamil.ToLegacy("ஸ்ரீ டி").text, "\x82 \xCA");
  // A consonant and vowel sign without a glyph of their own take the plain sign.
  EXPECT_EQ(sinhala.ToLegacy("ඹූ").text, "e\x8D");
}

TEST(LegacyCodecTest, WhatTheTablesCannotWriteIsNamed) {
  const LegacyCodec& sinhala = LegacyCodecFor(LegacyScript::kSinhala);
  const LegacyCodec& tamil = LegacyCodecFor(LegacyScript::kTamil);
  struct Case {
    const LegacyCodec& codec;
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {sinhala, "PIN අංකය", "'P' (U+0050) at character 0"},                          // Latin letters are Sinhala glyphs
      {sinhala, "ධර්‍මය", "U+200D (zero width joiner) at character 3"},  // no repaya glyph
      {sinhala, "ඎ", "U+0D8E"},
      {sinhala, "ෙක", "no letter before it"},
      {sinhala, "ක ු", "'ු' (U+0DD4) at character 2 has no letter before it"},
      {tamil, "ஶ", "U+0BB6"},  // not in TSCII
      {tamil, "கெெ", "no letter before it"},
      {sinhala, "\xE0\xB6", "not UTF-8 at byte 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LegacyCodec::Result result = c.codec.ToLegacy(c.text);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.text.empty());
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
  }
  EXPECT_NE(sinhala.ToLegacy("ධර්‍මය").error.find("game/common/legacy_text/sinhala-legacy.txt"),
            std::string::npos);
}

TEST(LegacyCodecTest, StoredBytesMustBeWhatTheConverterWrites) {
  const LegacyCodec& sinhala = LegacyCodecFor(LegacyScript::kSinhala);
  const LegacyCodec& tamil = LegacyCodecFor(LegacyScript::kTamil);
  // Bytes that mean nothing, and a kombuva with no letter after it.
  EXPECT_NE(sinhala.ToUnicode("A\xA0").error.find("byte 0xA0 at 1"), std::string::npos);
  EXPECT_NE(tamil.ToUnicode("\xFF").error.find("byte 0xFF"), std::string::npos);
  EXPECT_NE(sinhala.ToUnicode("A\x91").error.find("no letter after it"), std::string::npos);
  EXPECT_NE(sinhala.ToUnicode("\x91 A").error.find("no letter after it"), std::string::npos);
  // TSCII's second இ reads, but texts are stored with the first.
  EXPECT_EQ(tamil.ToUnicode("\xAD").text, "இ");
  const LegacyCodec::Result alias = tamil.Check("\xAD");
  EXPECT_FALSE(alias.ok());
  EXPECT_NE(alias.error.find("\"\\xFE\""), std::string::npos) << alias.error;
  // ක and the plain ු read as කු, which has a glyph of its own.
  const LegacyCodec::Result parts = sinhala.Check("A\x8C");
  EXPECT_FALSE(parts.ok());
  EXPECT_NE(parts.error.find("\\xA1"), std::string::npos) << parts.error;
}

TEST(ByteLiteralTest, EveryByteSurvivesTheLiteralForm) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string literal = ToCppLiteral(all);
  std::string error;
  EXPECT_EQ(FromCppLiteral(literal, &error), all) << error;
  // An escape never swallows the hex digit after it.
  EXPECT_EQ(ToCppLiteral("\x91"
                         "A\x86"
                         "1"),
            "\"\\x91\" \"A\\x86\" \"1\"");
  // The inside of a literal, without quotes, is read too.
  EXPECT_EQ(FromCppLiteral("\\x91P\\x86", &error), "\x91P\x86");

  for (const char* bad : {"\"abc", "\"a\" b \"c\"", "\"\\x\"", "\"\\x123\"", "\"\\q\""}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(FromCppLiteral(bad, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace brisko
