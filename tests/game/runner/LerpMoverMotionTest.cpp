/*
 * Checks the runner's movement step by step: jumps, lane changes, rolls, turns of the track,
 * power-up times, pausing and distance. Each test gives LerpMover a command, advances the fixture
 * by an exact number of steps and reads the mover's counters or the transforms it drives. A
 * command that comes while another move is running may be buffered and start when that move ends,
 * so many tests check the step on each side of that moment. Turns are measured from the frame's
 * rotation, so a sudden jump shows up even when the final angle is right.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "RunnerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"

namespace brisko {
namespace {

class LerpMoverMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<RunnerFixture>();
    f->Step(20);  // past the start-up ramp
  }
  LerpMover& lerp() { return *f->lerp; }
  // Held by pointer so that a test can swap in a new fixture between its cases; lerp() then
  // follows the new one.
  std::unique_ptr<RunnerFixture> f;
};

TEST_F(LerpMoverMotion, JumpRisesSixteenStepsToPointSevenFiveAndLandsThirtyFourLater) {
  lerp().Jump();
  float highest = 0;
  int peakStep = 0;
  for (int step = 1; step <= 48; ++step) {
    f->Step();
    EXPECT_LT(lerp().JumpVal(), 0) << "still in the air at step " << step;
    // JumpVal is negative in the air, so the height is its opposite. The strict comparison keeps
    // the first step that reaches the top.
    if (-lerp().JumpVal() > highest) {
      highest = -lerp().JumpVal();
      peakStep = step;
    }
  }
  EXPECT_EQ(peakStep, 16);
  EXPECT_FLOAT_EQ(highest, 0.75f);
  // Steps 49 and 50: the jump is still in the air at step 48 and has landed by step 50.
  f->Step(2);
  EXPECT_EQ(lerp().JumpVal(), 0);
  EXPECT_FLOAT_EQ(f->character->localPosition().z, -2.8f);
  EXPECT_EQ(lerp().RunToJumpTicks(), LerpMover::kJumpSteps);
}

TEST_F(LerpMoverMotion, JumpAskedForInTheAirStartsOnTheLandingStep) {
  lerp().Jump();
  f->Step(30);
  lerp().Jump();
  // 30 and 19 make 49, the last step of the first jump; the next step both lands it and starts the
  // buffered one.
  f->Step(19);
  EXPECT_EQ(lerp().RunToJumpTicks(), 49);
  f->Step();
  EXPECT_EQ(lerp().RunToJumpTicks(), 0) << "the buffered jump starts as the first lands";
  f->Step(16);
  EXPECT_FLOAT_EQ(lerp().JumpVal(), -0.75f);
  // 16 and 34 make the 50 steps of the second jump. The sixty after that would reveal a third one.
  f->Step(34);
  EXPECT_EQ(lerp().JumpVal(), 0) << "one buffered jump, not an endless chain";
  f->Step(60);
  EXPECT_EQ(lerp().JumpVal(), 0);
}

TEST_F(LerpMoverMotion, CutShortJumpComesDownInTenStepsOrWhatIsLeftOfTheArc) {
  struct Case {
    int cutAtStep;
    int stepsDown;
  };
  // Cut before step 40 the fall takes ten steps; later, what is left of the 49.
  const Case cases[] = {{16, 10}, {39, 10}, {40, 9}, {41, 8}};
  for (const Case& c : cases) {
    RunnerFixture fixture;
    fixture.Step(20);
    LerpMover& l = *fixture.lerp;
    l.Jump();
    fixture.Step(c.cutAtStep);
    l.MoveDown();
    // Stops one step short of the landing, so the pair of checks pins the exact step. A cut at 39
    // takes ten steps and lands at 49, and so do a cut at 40 with nine and one at 41 with eight.
    fixture.Step(c.stepsDown - 1);
    EXPECT_LT(l.JumpVal(), 0) << "cut at step " << c.cutAtStep;
    fixture.Step();
    EXPECT_EQ(l.JumpVal(), 0) << "cut at step " << c.cutAtStep;
    EXPECT_FLOAT_EQ(fixture.character->localPosition().z, -2.8f);
  }
}

TEST_F(LerpMoverMotion, LaneChangeReversedBySwipeArrivingByMidChange) {
  struct Case {
    int stepsBeforeSwipeBack;
    float laneAfter;
    float laneAfterBuffered;
  };
  // A swipe back by step 5 sends the character home; a later one is
  // buffered and runs as a second change once the first has completed.
  // Lanes are those of a change to the right; one to the left mirrors them.
  const Case cases[] = {{0, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, -0.5f, 0}, {8, -0.5f, 0}};
  for (const bool rightFirst : {true, false}) {
    // A change to the right goes to -0.5 and one to the left to 0.5. Where the lane is 0 the
    // mirrored value is -0.0, which still compares equal.
    const float mirror = rightFirst ? 1.0f : -1.0f;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(rightFirst ? "right" : "left") + " then back after " +
                   std::to_string(c.stepsBeforeSwipeBack));
      RunnerFixture fixture;
      fixture.Step(20);
      LerpMover& l = *fixture.lerp;
      rightFirst ? l.TrackChangeR() : l.TrackChangeL();
      fixture.Step(c.stepsBeforeSwipeBack);
      rightFirst ? l.TrackChangeL() : l.TrackChangeR();
      // Fills up the ten steps that the first change takes, counted from its start, so every row
      // is read at the same moment.
      fixture.Step(10 - c.stepsBeforeSwipeBack);
      EXPECT_EQ(l.CurrentLane(), mirror * c.laneAfter);
      // Long enough for a buffered change of ten steps to finish too. A swipe back after 5 steps
      // reads -0.5 before this and 0 after it.
      fixture.Step(12);
      EXPECT_EQ(l.CurrentLane(), mirror * c.laneAfterBuffered);
      EXPECT_FLOAT_EQ(fixture.character->localPosition().y, l.CurrentLane());
    }
  }
}

TEST_F(LerpMoverMotion, NoLaneChangePastTheOuterLanes) {
  lerp().TrackChangeR();
  f->Step(10);
  ASSERT_EQ(lerp().CurrentLane(), -0.5f);
  lerp().TrackChangeR();
  // The counter still stands at the end of the last change, which is how a refused swipe differs
  // from a new change at 0.
  EXPECT_EQ(lerp().RunToChangeLaneTicks(), LerpMover::kLaneChangeSteps) << "no change starts";
  EXPECT_EQ(lerp().InstructionID, 1);
  f->Step(10);
  EXPECT_EQ(lerp().CurrentLane(), -0.5f);

  // Two changes go from -0.5 through 0 to 0.5, where the third is refused as it was on the other
  // side.
  lerp().TrackChangeL();
  f->Step(10);
  lerp().TrackChangeL();
  f->Step(10);
  ASSERT_EQ(lerp().CurrentLane(), 0.5f);
  lerp().TrackChangeL();
  f->Step(10);
  EXPECT_EQ(lerp().CurrentLane(), 0.5f);
}

TEST_F(LerpMoverMotion, RollWaitsForALaneChangeAndLastsThirtyEightSteps) {
  lerp().TrackChangeL();
  lerp().RollDown();
  EXPECT_EQ(lerp().RollForwardTicks(), LerpMover::kIdle) << "buffered while the lane change runs";
  f->Step(10);
  EXPECT_EQ(lerp().RollForwardTicks(), 1) << "the buffered roll starts as the change completes";
  EXPECT_EQ(lerp().InstructionID, 3);
  // The count goes from 1 to 37, the last step of the rolling animation; one more step makes 38
  // and ends it.
  f->Step(36);
  EXPECT_EQ(lerp().AnimationStateID(), 1);
  f->Step();
  EXPECT_EQ(lerp().AnimationStateID(), 0);
}

TEST(LerpMoverPowerUps, DurationsFollowAbilityLevels) {
  struct Case {
    int storedLevel;
    int steps;
    int levelAfter;
  };
  // The time is 300 steps plus 200 for each level, so level 5 gives 1300. Stored levels outside
  // the range, 9 and -2, are reset to 0 and get the shortest time.
  const Case cases[] = {{0, 300, 0}, {1, 500, 1}, {5, 1300, 5}, {9, 300, 0}, {-2, 300, 0}};
  for (const Case& c : cases) {
    RunnerFixture f;
    ScoreManager::SetMagnetVal(c.storedLevel);
    ScoreManager::SetShieldVal(c.storedLevel);
    ScoreManager::SetBoostVal(c.storedLevel);
    // The stored levels take effect in this step, so it must come after they are set and before
    // the limits are read.
    f.Step();
    EXPECT_EQ(f.lerp->MagnetTicksLimit(), c.steps) << "level " << c.storedLevel;
    EXPECT_EQ(f.lerp->ShieldTicksLimit(), c.steps);
    EXPECT_EQ(f.lerp->BoostTicksLimit(), c.steps);
    EXPECT_EQ(ScoreManager::MagnetVal(), c.levelAfter);

    f.lerp->HitMagnet();
    f.Step(c.steps - 1);
    EXPECT_TRUE(f.magnetRoot->activeSelf());
    f.Step();
    EXPECT_FALSE(f.magnetRoot->activeSelf()) << "level " << c.storedLevel;
  }
}

TEST_F(LerpMoverMotion, BoostDoubleSpeedEndsOneHundredStepsBeforeItsProtection) {
  lerp().HitBoost();
  EXPECT_EQ(Time::timeScale, 2);
  EXPECT_EQ(f->runnerVolume->gameObject().layer(), LerpMover::kLayerProtected);
  const int limit = lerp().BoostTicksLimit();
  // Leaves 101 steps of the boost. The next step leaves 100, and there the double speed ends while
  // the protected layer remains.
  f->Step(limit - 101);
  EXPECT_EQ(Time::timeScale, 2);
  f->Step();
  EXPECT_EQ(Time::timeScale, 1);
  f->Step(99);
  EXPECT_EQ(f->runnerVolume->gameObject().layer(), LerpMover::kLayerProtected);
  f->Step();
  EXPECT_EQ(f->runnerVolume->gameObject().layer(), LerpMover::kLayerNormal);
}

TEST_F(LerpMoverMotion, ProtectionLastsUntilBothShieldAndBoostRunOut) {
  lerp().HitSheild();
  f->Step(100);
  lerp().HitBoost();
  // Brings the shield to its limit when the boost is a hundred steps behind it, so for that time
  // only the boost keeps the layer protected.
  f->Step(lerp().ShieldTicksLimit() - 100);
  EXPECT_EQ(lerp().ShieldTicks(), lerp().ShieldTicksLimit());
  EXPECT_EQ(f->runnerVolume->gameObject().layer(), LerpMover::kLayerProtected) << "the boost still runs";
  f->Step(100);
  EXPECT_EQ(f->runnerVolume->gameObject().layer(), LerpMover::kLayerNormal);
}

float FrameTurnDegrees(const Transform& frame) {
  // For a turn about x alone the quaternion holds the sine and cosine of the half angle: at 90
  // degrees both are about 0.707, atan2 gives 45, and doubling gives 90. Since q and -q are the
  // same rotation, results may differ by 360, which callers have to fold away.
  const glm::quat q = frame.localRotation();
  return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

TEST_F(LerpMoverMotion, TurnFromFourByOneLandsOnMinusThreeAsOneStep) {
  for (int i = 0; i < 4; ++i) {
    lerp().RotateTrack(1);
    // Fifty steps let each turn finish, so the next one is not taken as a command during a turn.
    f->Step(50);
  }
  ASSERT_EQ(lerp().CurrentRotationID(), 4);
  lerp().RotateTrack(1);
  float previous = FrameTurnDegrees(*f->frame);
  for (int n = 1; n <= 50; ++n) {
    f->Step();
    const float now = FrameTurnDegrees(*f->frame);
    // Folds the difference into 0 to 180: readings of 180 and -176 differ by 356, which is really
    // a turn of 4 degrees.
    float change = std::fmod(std::fabs(now - previous), 360.0f);
    if (change > 180) change = 360 - change;
    EXPECT_LT(change, 5.0f) << "step " << n << " of the turn";
    previous = now;
  }
  EXPECT_EQ(lerp().CurrentRotationID(), -3);
  // Orientations are 45 degrees apart, so -3 is -135 degrees, or 225 once brought into the range
  // from 0 to 360.
  EXPECT_NEAR(std::fmod(FrameTurnDegrees(*f->frame) + 360.0f, 360.0f), 225.0f, 0.01f);
}

TEST_F(LerpMoverMotion, AutomaticTurnsStayWithinTheEightOrientations) {
  int expected = 0;
  for (int i = 0; i < 6; ++i) {
    lerp().AutoRotateTrack();
    f->Step(50);
    expected += 2;
    // Keeps the expected value within -3 to 4. The six turns give 2, 4, -2, 0, 2 and 4.
    if (expected > 4) expected -= 8;
    EXPECT_EQ(lerp().CurrentRotationID(), expected);
  }
}

// The largest change of the frame's turn from one step to the next over `steps` steps.
float LargestTurnStep(RunnerFixture& f, int steps) {
  float largest = 0;
  float previous = FrameTurnDegrees(*f.frame);
  for (int n = 0; n < steps; ++n) {
    f.Step();
    const float now = FrameTurnDegrees(*f.frame);
    float change = std::fmod(std::fabs(now - previous), 360.0f);
    if (change > 180) change = 360 - change;
    largest = std::max(largest, change);
    previous = now;
  }
  return largest;
}

TEST_F(LerpMoverMotion, SwipesDuringAPortalTurnCompleteTheTurnAndTheLaneChange) {
  struct Case {
    const char* what;
    int turnStepsBefore;  // of the portal's turn, before the first swipe
    int swipeBackAfter;   // steps after the first swipe; -1 for none
    float laneAfter;
  };
  // The turn looks for a reversal at its step 12 and the lane change at its
  // step 5: a swipe back between the two belongs to the lane change alone.
  const Case cases[] = {
      {"one swipe", 2, -1, 0.5f},
      {"swiped back before the turn's check", 9, 2, 0.0f},
      {"swiped back after mid-change: a second change", 2, 7, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f = std::make_unique<RunnerFixture>();
    f->Step(20);
    lerp().AutoRotateTrack();
    float largest = LargestTurnStep(*f, c.turnStepsBefore);
    lerp().TrackChangeL();
    if (c.swipeBackAfter >= 0) {
      // In the second row the swipe back comes at turn step 11 and lane step 2, before both
      // checks, and just the lane change may react. In the third it comes at lane step 7, too late
      // to reverse, so a second change brings the runner back.
      largest = std::max(largest, LargestTurnStep(*f, c.swipeBackAfter));
      lerp().TrackChangeR();
    }
    // Sixty more steps cover the rest of the turn and any buffered lane change, and they are
    // measured as well.
    largest = std::max(largest, LargestTurnStep(*f, 60));
    EXPECT_EQ(lerp().CurrentRotationID(), 2) << "the turn completes";
    EXPECT_NEAR(std::fmod(FrameTurnDegrees(*f->frame) + 360.0f, 360.0f), 90.0f, 0.01f);
    EXPECT_LT(largest, 6.0f) << "the frame never jumps";
    EXPECT_FLOAT_EQ(lerp().CurrentLane(), c.laneAfter);
  }
}

TEST_F(LerpMoverMotion, AReversedTurnGoesBackSmoothly) {
  lerp().RotateTrack(1);
  f->Step(5);
  lerp().RotateTrack(-1);  // buffered: the turn is too young
  // Measured over the whole way back, so a reversal that snapped to the start would fail even
  // though it ended at the right angle.
  const float largest = LargestTurnStep(*f, 50);
  EXPECT_EQ(lerp().CurrentRotationID(), 0) << "reversed, back where it started";
  EXPECT_NEAR(FrameTurnDegrees(*f->frame), 0, 0.01f);
  EXPECT_LT(largest, 5.0f);
}

TEST_F(LerpMoverMotion, PauseStopsTheClockAndUnpauseRestoresSpeed) {
  lerp().PauseGame();
  f->Step();
  EXPECT_EQ(lerp().MAX_VEL, 0);
  EXPECT_EQ(Time::timeScale, 0);
  // The test sets the clock going again by hand, so the checks after it are about the runner's
  // speed alone.
  Time::timeScale = 1;
  lerp().UNpause();
  f->Step();
  EXPECT_EQ(lerp().MAX_VEL, lerp().TempMAX_VEL);
}

TEST(LerpMoverPath, DistancePerStepIsVelTimesSpeedWhateverTheSegment) {
  // Half a unit of vel times a speed of 2 should move the follower 1 unit in each step, on short
  // and long segments alike.
  RunnerFixture f({.vel = 0.5f, .maxVel = 2.0f});
  f.Step(20);
  Vector3 last = f.follower->localPosition();
  int moving = 0;
  for (int i = 0; i < 200; ++i) {
    f.Step();
    const Vector3 now = f.follower->localPosition();
    const float d = glm::length(now - last);
    // Steps without movement are left out of the comparison; the count below then requires more
    // than 150 of the 200 to have moved, so the test cannot pass on a runner that stands still.
    if (d > 0) {
      EXPECT_NEAR(d, 1.0f, 0.02f);
      ++moving;
    }
    last = now;
  }
  EXPECT_GT(moving, 150);
  EXPECT_GT(ScoreManager::Distance(), 0);
}

}  // namespace
}  // namespace brisko
