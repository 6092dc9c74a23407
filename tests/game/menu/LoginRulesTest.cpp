// What the number and nickname panels accept before anything is sent.
#include <ostream>

#include <gtest/gtest.h>

#include "game/menu/LoginInputRules.h"

namespace brisko {
namespace {

struct NumberCase {
  const char* input;
  bool valid;
  const char* digits;  // the nine digits found
};

// Names each case by its input in test lists.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.input << '"'; }

class TelquorNumber : public ::testing::TestWithParam<NumberCase> {};

// The search is not anchored: anything holding nine digits starting 77, 76
// or 74 passes, and the service judges the rest.
TEST_P(TelquorNumber, IsFoundAnywhereInTheText) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(ContainsTelquorNumber(c.input), c.valid) << c.input;
  EXPECT_EQ(TelquorNumberIn(c.input), c.digits) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TelquorNumber,
    ::testing::Values(NumberCase{"771234567", true, "771234567"}, NumberCase{"0761234567", true, "761234567"},
                      NumberCase{"+94741234567", true, "741234567"}, NumberCase{"ab771234567cd", true, "771234567"},
                      NumberCase{"77123456789012345678", true, "771234567"}, NumberCase{"077 123 4567", false, ""},
                      NumberCase{"781234567", false, ""}, NumberCase{"77123456", false, ""}, NumberCase{"", false, ""}));

TEST(Nickname, NeedsFourUnits) {
  EXPECT_FALSE(IsLongEnoughNickname(""));
  EXPECT_FALSE(IsLongEnoughNickname("abc"));
  EXPECT_TRUE(IsLongEnoughNickname("abcd"));
  // An 8-bit text counts one unit a byte, legacy glyphs too.
  EXPECT_TRUE(IsLongEnoughNickname("\xC1\xC2\xC3\xC4"));
}

}  // namespace
}  // namespace brisko
