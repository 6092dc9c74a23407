/*
 * Checks how a closed loop is built from control points: accepted points keep their minimum gap,
 * and input that cannot give a loop yields an empty one and a logged error.
 */
#include <gtest/gtest.h>

#include "game/runner/CurveDrawer.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

TEST(CurveDrawer, AcceptedPointsLieMoreThanTheGapApartAlongTheCurve) {
  const std::vector<Vector2> control = {{-100, 0}, {0, 60}, {100, 0}, {0, -60}, {-100, 0}};
  const std::vector<Vector2> loop = CurveDrawer::BuildLoop(control, 40, 4.0f);
  // Without this the loop below could pass on an empty or nearly empty result.
  ASSERT_GT(loop.size(), 20u);
  for (size_t i = 1; i < loop.size(); ++i) EXPECT_GT(glm::length(loop[i] - loop[i - 1]), 4.0f);
  EXPECT_GT(glm::length(loop[0] - Vector2(-100, 0)), 4.0f) << "the first point is measured from (-100, 0)";
}

TEST(CurveDrawer, NonPositiveGapOrTooFewPointsGiveNoLoop) {
  testing::ExpectLogErrors refused("the loop needs two control points");
  const std::vector<Vector2> control = {{-100, 0}, {0, 60}, {100, 0}};
  // One bad input at a time: a zero gap, a negative gap, zero in the second argument, then a
  // single control point, which makes the four logged errors.
  EXPECT_TRUE(CurveDrawer::BuildLoop(control, 10, 0.0f).empty());
  EXPECT_TRUE(CurveDrawer::BuildLoop(control, 10, -1.0f).empty());
  EXPECT_TRUE(CurveDrawer::BuildLoop(control, 0, 1.0f).empty());
  EXPECT_TRUE(CurveDrawer::BuildLoop({{1, 1}}, 10, 1.0f).empty());
  EXPECT_EQ(refused.count(), 4);
}

}  // namespace
}  // namespace brisko
