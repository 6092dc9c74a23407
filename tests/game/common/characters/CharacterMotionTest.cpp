// The moves a character makes, from its animation parameters as the
// runners set them, and the poses they put its bones in.
#include <cmath>

#include <gtest/gtest.h>

#include "game/common/characters/CharacterModel.h"
#include "game/common/characters/CharacterMotion.h"

namespace brisko {
namespace {

constexpr float kFrame = 1.0f / 50;  // one fixed step, as the runner counts

using Move = CharacterMotion::Move;

// The character standing, fed `inputs` for `seconds`.
void Feed(CharacterMotion& motion, const CharacterMotion::Inputs& inputs, float seconds) {
  for (float t = 0; t < seconds - 1e-4f; t += kFrame) motion.Advance(inputs, kFrame);
}

// Heights above the feet of a bone's joint and of the head's top, as posed.
struct Placed {
  float head, pelvis, leftFoot, rightFoot;
};
Placed Place(const CharacterMotion& motion) {
  const Skeleton skeleton = CharacterModel::Of(0).skeleton;
  BoneMatrices bones;
  PlaceBones(skeleton, motion.Current(), bones);
  const auto height = [&](Bone bone, Vector3 point) { return -(bones[Index(bone)] * glm::vec4(point, 1)).z; };
  const Vector3 headTop = skeleton.Joint(Bone::kHead) + Vector3(0, 0, -0.17f);
  const Vector3 leftAnkle{0, skeleton.Joint(Bone::kShinLeft).y, -0.03f};
  const Vector3 rightAnkle{0, skeleton.Joint(Bone::kShinRight).y, -0.03f};
  return {height(Bone::kHead, headTop), height(Bone::kPelvis, skeleton.Joint(Bone::kPelvis)),
          height(Bone::kShinLeft, leftAnkle), height(Bone::kShinRight, rightAnkle)};
}

TEST(CharacterMotion, RunsAtSpeedWithItsLegsInTurnAndStandsStillWithout) {
  CharacterMotion motion;
  Feed(motion, {}, 1);
  EXPECT_EQ(motion.runWeight(), 0);
  const Placed standing = Place(motion);
  EXPECT_NEAR(standing.leftFoot, standing.rightFoot, 0.01f);

  Feed(motion, {.speed = 1}, 0.5f);
  EXPECT_EQ(motion.runWeight(), 1);
  // Over a stride each foot is the higher one for a while.
  int leftHigher = 0, rightHigher = 0;
  for (int f = 0; f < 25; ++f) {
    motion.Advance({.speed = 1}, kFrame);
    const Placed p = Place(motion);
    leftHigher += p.leftFoot > p.rightFoot + 0.05f;
    rightHigher += p.rightFoot > p.leftFoot + 0.05f;
    EXPECT_GT(std::min(p.leftFoot, p.rightFoot), -0.03f) << "a foot through the ground";
  }
  EXPECT_GT(leftHigher, 3);
  EXPECT_GT(rightHigher, 3);

  Feed(motion, {.speed = 0}, 0.5f);
  EXPECT_EQ(motion.runWeight(), 0);
}

TEST(CharacterMotion, EachTurnValueStartsItsMoveWhichRunsItsLengthWhateverTurnDoesAfter) {
  struct Case {
    int turn;
    Move move;
    float length;
    float turnBackAt;  // when the runner sets Turn to 0 again
  };
  for (const Case& c : {Case{1, Move::kSideStepLeft, 0.2f, 0.1f}, Case{2, Move::kSideStepRight, 0.2f, 0.1f},
                        Case{3, Move::kJump, 1.0f, 0.96f}, Case{4, Move::kRoll, 0.76f, 0.72f}}) {
    SCOPED_TRACE(c.turn);
    CharacterMotion motion;
    Feed(motion, {.speed = 1}, 0.5f);
    Feed(motion, {.speed = 1, .turn = c.turn}, c.turnBackAt);
    EXPECT_EQ(motion.move(), c.move);
    Feed(motion, {.speed = 1}, c.length - c.turnBackAt - 0.03f);
    EXPECT_EQ(motion.move(), c.move) << "Turn going back to 0 does not end the move";
    Feed(motion, {.speed = 1}, 0.06f);
    EXPECT_EQ(motion.move(), Move::kNone);
  }
}

TEST(CharacterMotion, AJumpTucksItsFeetUpAndACutShortOneLandsSoon) {
  CharacterMotion motion;
  Feed(motion, {.speed = 1}, 0.5f);
  const float runningPelvis = Place(motion).pelvis;
  Feed(motion, {.speed = 1, .turn = 3}, 0.4f);
  const Placed air = Place(motion);
  EXPECT_GT(std::min(air.leftFoot, air.rightFoot), 0.08f) << "both feet tucked up";
  // Cut short (the runner's "Turn" back to 0 early): on the ground again
  // within a quarter of a second.
  Feed(motion, {.speed = 1}, 0.25f);
  EXPECT_EQ(motion.move(), Move::kNone);
  EXPECT_NEAR(Place(motion).pelvis, runningPelvis, 0.05f);
}

TEST(CharacterMotion, ARollGoesHeadOverHeelsAndComesUpStanding) {
  CharacterMotion motion;
  Feed(motion, {.speed = 1}, 0.5f);
  Feed(motion, {.speed = 1, .turn = 4}, 0.1f);
  const Placed tucked = Place(motion);
  EXPECT_LT(tucked.head, 0.45f) << "curled up small enough to pass under a bar";
  Feed(motion, {.speed = 1, .turn = 4}, 0.25f);
  const Placed over = Place(motion);
  EXPECT_LT(over.head, over.pelvis) << "upside down half-way";
  EXPECT_GT(over.head, -0.05f) << "not through the ground";
  Feed(motion, {.speed = 1}, 0.5f);
  const Placed after = Place(motion);
  EXPECT_GT(after.head, 0.55f);
}

TEST(CharacterMotion, KnockedOverItLiesOnTheGroundUntilRevivedThenStandsAgain) {
  CharacterMotion motion;
  Feed(motion, {.speed = 1}, 0.5f);
  Feed(motion, {.fallen = true}, 0.6f);
  EXPECT_TRUE(motion.lying());
  const Placed lying = Place(motion);
  EXPECT_LT(lying.head, 0.2f);
  EXPECT_GT(lying.head, -0.05f);
  Feed(motion, {.fallen = true}, 2);
  EXPECT_NEAR(Place(motion).head, lying.head, 0.01f) << "it stays down";
  Feed(motion, {}, 0.3f);
  EXPECT_FALSE(motion.lying());
  EXPECT_GT(Place(motion).head, 0.55f);
}

TEST(CharacterMotion, StoppedInTheArGameItStandsWhateverTheSpeed) {
  CharacterMotion motion;
  Feed(motion, {.speed = 0.5f}, 0.5f);
  EXPECT_EQ(motion.runWeight(), 1);
  Feed(motion, {.speed = 0.5f, .stopped = true}, 0.5f);
  EXPECT_EQ(motion.runWeight(), 0);
}

}  // namespace
}  // namespace brisko
