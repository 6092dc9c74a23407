/*
 * Runs a table of request paths through LoggedPath and compares the text meant for the log. Under
 * a number route, what follows the prefix is reduced to one masked number; elsewhere digits are
 * masked where they stand.
 */
#include <gtest/gtest.h>

#include "server/http/LoggedPath.h"

namespace brisko::testing {
namespace {

TEST(LoggedPath, NumbersAreMaskedAfterDecodingAndANumberRouteIsMaskedWhole) {
  const std::vector<std::string> numberRoutes{"/v2/user/login/"};
  // Under the number route, "0771234567" and "+94 771 234 567" both become the nine digits
  // 771234567 and then 77*****67. Elsewhere the prefix stays: ten digits give 07, six stars and
  // 67. Too few digits to show any, like "12", become stars altogether.
  const std::pair<const char*, const char*> cases[] = {
      {"/v2/user/login/771234567", "/v2/user/login/77*****67"},
      {"/v2/user/login/+94%20771%20234%20567", "/v2/user/login/77*****67"},
      {"/v2/user/login/0771234567", "/v2/user/login/77*****67"},
      {"/v2/user/login/%2B94771234567", "/v2/user/login/77*****67"},
      {"/v2/user/login/abc%0A771234567xyz", "/v2/user/login/77*****67"},
      {"/v2/user/login/12", "/v2/user/login/**"},
      {"/v2/user/login/", "/v2/user/login/*"},
      // elsewhere: runs of seven digits or more, blanks and dashes between allowed
      {"/v2/play/end/0771234567", "/v2/play/end/07******67"},
      {"/x/+94%20771%20234%20567", "/x/+94%20***%20***%20*67"},
      {"/x/077-123-4567", "/x/07*-***-**67"},
      {"/v2/challenge/dailyleaderboard/1", "/v2/challenge/dailyleaderboard/1"},
      {"/x/123456", "/x/123456"},
      {"/x/a%0Ab%25c%zz", "/x/a%0Ab%25c%25zz"},  // a line stays one line; a broken escape stays
  };
  for (const auto& [path, logged] : cases) EXPECT_EQ(LoggedPath(path, numberRoutes), logged) << path;
}

}  // namespace
}  // namespace brisko::testing
