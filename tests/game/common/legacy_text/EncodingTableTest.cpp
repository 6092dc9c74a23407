// Reading an encoding table: what a line says, and a message with the line
// number for each kind of mistake.
#include <string>

#include <gtest/gtest.h>

#include "game/common/legacy_text/EncodingTable.h"
#include "game/common/legacy_text/LegacyScripts.h"

namespace brisko {
namespace {

TEST(EncodingTableTest, LinesSayWhatEachByteStandsFor) {
  // One line for each form the reader knows: bytes that stand for themselves, a range of marks, a
  // split of one code point into parts, and single bytes with or without a flag. Comments may fill
  // a line or follow an entry.
  const char* source = "# a comment\n"
                       "same 0x20 0x30-0x39\n"
                       "marks U+0DCA U+0DCF-U+0DDF\n"
                       "split U+0DDC = U+0DD9 U+0DCF  # ො\n"
                       "0x41 U+0D9A            # ක\n"
                       "0x42 U+0DD9 before\n"
                       "0x43 U+0D9A alias\n";
  std::string error;
  const auto table = EncodingTable::Parse("test.txt", source, &error);
  // Stops the test on failure, because the lines below dereference the table.
  ASSERT_TRUE(table.has_value()) << error;
  // The characters are the bytes of the source: '5' is 0x35, inside 0x30-0x39, and 'A' to 'C' are
  // 0x41 to 0x43. 'D' is 0x44, which no line gives, so its lookup is null.
  ASSERT_NE(table->ForByte('5'), nullptr);
  EXPECT_TRUE(table->ForByte('5')->same);
  EXPECT_EQ(table->ForByte('5')->text, U"5");
  EXPECT_EQ(table->ForByte('A')->text, U"\u0D9A");
  EXPECT_TRUE(table->ForByte('B')->before);
  // 0x43 writes the same letter as 0x41. The alias flag allows that; without it the repeat is an
  // error, as the next test shows.
  EXPECT_TRUE(table->ForByte('C')->alias);
  EXPECT_EQ(table->ForByte('D'), nullptr);
  // U+0DD4 is never named by itself and counts as a mark through the range U+0DCF-U+0DDF.
  EXPECT_TRUE(table->IsMark(0x0DD4));
  EXPECT_FALSE(table->IsMark(0x0D9A));
  ASSERT_EQ(table->splits().size(), 1u);
  EXPECT_EQ(table->splits()[0].parts, U"\u0DD9\u0DCF");
}

TEST(EncodingTableTest, MistakesNameTheirLine) {
  struct Case {
    const char* source;
    const char* says;
  };
  const Case cases[] = {
      {"0x41 U+0D9A\n0x41 U+0D9B\n", "line 2: byte 0x41 is given twice"},
      {"0x41 U+0D9A\n0x42 U+0D9A\n", "line 2: byte 0x42 writes what another byte writes"},
      {"0x4G U+0D9A\n", "line 1: '0x4G'"},
      {"\n0x41 U+D9A\n", "line 2: 'U+D9A' is not a code point"},
      {"0x41\n", "stands for nothing"},
      {"0x41 U+0DD9 U+0DCA before\n", "one code point"},
      {"same 0x7E-0x20\n", "not a byte or a range"},
      {"split U+0DDC U+0DD9\n", "split U+XXXX = "},
      {"marks 0x41\n", "not a code point or a range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    std::string error;
    EXPECT_FALSE(EncodingTable::Parse("bad.txt", c.source, &error).has_value());
    EXPECT_NE(error.find("bad.txt"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(EncodingTableTest, TheBuiltInTablesRead) {
  // Comparing the message itself, not just success, makes a failure print what is wrong in the
  // table.
  EXPECT_EQ(LegacyTableError(LegacyScript::kSinhala), "");
  EXPECT_EQ(LegacyTableError(LegacyScript::kTamil), "");
}

}  // namespace
}  // namespace brisko
