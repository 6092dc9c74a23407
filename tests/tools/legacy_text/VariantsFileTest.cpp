// The build's step from a language's Unicode texts file to legacy bytes: what
// it reads, and the lines it refuses rather than storing a wrong text.
#include <gtest/gtest.h>

#include "game/common/legacy_text/LegacyScripts.h"
#include "tools/legacy_text/VariantsFile.h"

namespace brisko {
namespace {

// The doubled backslashes are C++ escapes, so the file itself holds \n and \\, which the reader
// turns into a newline and one backslash.
TEST(VariantsFile, ReadsNamesTextsAndEscapes) {
  const VariantsFile file = ReadVariants("# a comment\n"
                                         "\n"
                                         "Home = முகப்பு  \r\n"
                                         "PinPrompt = one\\ntwo \\\\ {0}\n");
  ASSERT_TRUE(file.errors.empty()) << file.errors.front();
  ASSERT_EQ(file.variants.size(), 2u);
  EXPECT_EQ(file.variants[0].name, "Home");
  EXPECT_EQ(file.variants[0].text, "முகப்பு");
  EXPECT_EQ(file.variants[0].line, 3);
  EXPECT_EQ(file.variants[1].text, "one\ntwo \\ {0}");
}

TEST(VariantsFile, RefusesEachBadLineByNumber) {
  struct Case {
    const char* contents;
    const char* error;
  };
  const Case cases[] = {
      {"no equals sign\n", "line 1: expected \"Name = text\""},
      {"1Home = x\n", "line 1: expected \"Name = text\""},
      {"\nHome =\n", "line 2: no text"},
      {"Home = a\\tb\n", "line 1: only \\n and \\\\ may follow a backslash"},
      {"Home = a\nHome = b\n", "line 2: Home has a text already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    const VariantsFile file = ReadVariants(c.contents);
    ASSERT_FALSE(file.errors.empty());
    // rfind from position 0 tests only the start, so a message may say more after this text.
    EXPECT_EQ(file.errors.front().rfind(c.error, 0), 0u) << file.errors.front();
  }
}

TEST(VariantsFile, StoresLegacyBytesAndRefusesWhatTheFontCannotShow) {
  const LegacyCodec& tamil = LegacyCodecFor(LegacyScript::kTamil);
  // Help is in Sinhala script, which the Tamil codec cannot store: it must become an error while
  // Home still gets through.
  const VariantsFile legacy = ToLegacyVariants(ReadVariants("Home = முகப்பு\nHelp = උදව්\n"), tamil);
  ASSERT_EQ(legacy.variants.size(), 1u);
  // The expected bytes come from the codec itself, so this checks that the step uses it, not that
  // its mapping is right.
  EXPECT_EQ(legacy.variants[0].text, tamil.ToLegacy("முகப்பு").text);
  ASSERT_EQ(legacy.errors.size(), 1u);
  // The line number from reading must survive the conversion.
  EXPECT_EQ(legacy.errors[0].rfind("line 2: Help: ", 0), 0u) << legacy.errors[0];

  const std::string cpp = VariantsAsCpp(legacy, "tamil.txt");
  EXPECT_NE(cpp.find("tamil.txt"), std::string::npos);
  // Only the entry's opening is matched, which leaves the spelling of the legacy bytes open.
  EXPECT_NE(cpp.find("{\"Home\", \""), std::string::npos);
}

}  // namespace
}  // namespace brisko
