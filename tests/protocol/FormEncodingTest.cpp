/*
 * Checks that form fields survive encoding and parsing, that plus signs and percent escapes are
 * decoded, and that malformed bodies are refused as a whole.
 */
#include <gtest/gtest.h>

#include "protocol/FormEncoding.h"

namespace brisko {
namespace {

TEST(FormEncoding, RoundTripsAnyText) {
  const Form form{{"code", "123456"}, {"name", "Ann & Bob=1 %'\";--"}, {"empty", ""}};
  const std::string body = EncodeForm(form);
  EXPECT_EQ(body.find(' '), std::string::npos);
  const auto parsed = ParseForm(body);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 3u);
  for (std::size_t i = 0; i < form.size(); ++i) {
    EXPECT_EQ((*parsed)[i].name, form[i].name);
    EXPECT_EQ((*parsed)[i].value, form[i].value);
  }
}

TEST(FormEncoding, DecodesPlusAndEscapes) {
  const auto parsed = ParseForm("a=x+y%21&b=%7e");
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)[0].value, "x y!");
  EXPECT_EQ((*parsed)[1].value, "~");
  // An empty body is a form without fields, not a refused one.
  EXPECT_TRUE(ParseForm("")->empty());
}

// An escape needs two hex digits, so %4g and the cut-off %4 fail, and the doubled & in the last
// body leaves an empty pair.
TEST(FormEncoding, RefusesBodiesThatAreNotForms) {
  for (const char* body :
       {R"({"mobile":"0771234567"})", "mobile", "=value", "a=%zz", "a=%g4", "a=%4g", "a=%4", "a=1&&b=2"}) {
    EXPECT_FALSE(ParseForm(body)) << body;
  }
}

}  // namespace
}  // namespace brisko
