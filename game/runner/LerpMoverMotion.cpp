// Lanes, jumps, rolls and track turns: the operations input calls, and the
// fixed-step parts that animate them.
#include "game/runner/LerpMover.h"

#include "engine/core/Transform.h"
#include "game/common/sound/AudioManager.h"

namespace brisko {

namespace {

// Turns swipes into lane changes, jumps, rolls and track turns, each driven by a tick counter that
// a request sets to 0 and a fixed step advances to its limit. A request that comes too early is
// buffered, and the end of a lane change, a jump or a turn starts what waits. Moves can overlap,
// so they place the character from the shared currentLane and jumpVal, and use mAnimationStateID
// to tell which of them holds the animation.
constexpr float kLaneLeft = 0.5f;
constexpr float kLaneRight = -0.5f;
constexpr int kJumpPeak = 16;
constexpr float kJumpHeight = 0.75f;
constexpr float kCameraLift = 0.25f;
constexpr int kRollSafeSteps = 30;
constexpr int kTurnMinAge = 24;
constexpr int kTurnSteps = 50;
// An automatic turn (a portal's) is two 45 degree steps.
constexpr int kAutoTurn = 2;

// Wraps an orientation (in 45 degree steps) into -3..4.
int WrapOrientation(int id) {
  while (id > 4) id -= 8;
  while (id < -3) id += 8;
  return id;
}

}  // namespace

bool LerpMover::InAir() const { return mJump.runToJumpTicks < kJumpSteps; }

bool LerpMover::RollSafe() const { return mJump.rollForwardTicks < kRollSafeSteps; }

// --- lane changes ---

void LerpMover::TrackChangeL() {
  // The newest swipe wins: buffering a lane change drops a waiting jump, just as buffering a jump
  // drops a waiting lane change.
  if (mLanes.runToChangeLaneTicks < kLaneChangeSteps) {
    mLanes.bufferTurn = 1;
    mJump.bufferJump = false;
    return;
  }
  // Lanes are exactly -0.5, 0 and 0.5, which a float holds without rounding, so comparing for
  // equality is enough to find the edge.
  if (mLanes.currentLane == kLaneLeft) return;
  SetAnimInt("Turn", mAnimationStateID == 0 ? 1 : 0);
  mLanes.laneChangeSign = 0.5f;
  mAnimationStateID = 2;
  mLanes.runToChangeLaneTicks = 0;
  InstructionID = 0;
}

void LerpMover::TrackChangeR() {
  if (mLanes.runToChangeLaneTicks < kLaneChangeSteps) {
    mLanes.bufferTurn = -1;
    mJump.bufferJump = false;
    return;
  }
  if (mLanes.currentLane == kLaneRight) return;
  // During a jump or a roll (state 1) "Turn" is left as it is, so that move's animation value
  // stays in force.
  if (mAnimationStateID == 0) {
    SetAnimInt("Turn", 2);
  } else if (mAnimationStateID == 2) {
    SetAnimInt("Turn", 0);
  }
  mLanes.laneChangeSign = -0.5f;
  mAnimationStateID = 2;
  mLanes.runToChangeLaneTicks = 0;
  InstructionID = 1;
}

void LerpMover::StepLaneChange() {
  if (mLanes.runToChangeLaneTicks >= kLaneChangeSteps) return;
  const int n = ++mLanes.runToChangeLaneTicks;
  float g = Smooth(static_cast<float>(n) / kLaneChangeSteps);
  if (n == 5) {
    SetAnimInt("Turn", 0);
    // A swipe the other way by mid-change sends the character back.
    const bool opposite = (mLanes.bufferTurn == 1 && mLanes.laneChangeSign < 0) ||
                          (mLanes.bufferTurn == -1 && mLanes.laneChangeSign > 0);
    // A swipe buffered before step 5 is spent here: the opposite way reverses the change, the same
    // way is dropped. One that comes later waits for the end and starts a change of its own.
    if (mLanes.bufferTurn == 0) {
      mLanes.isTurning = false;
    } else if (opposite) {
      mLanes.isTurning = true;
    }
    mLanes.bufferTurn = 0;
  }
  if (mLanes.isTurning && n >= 6) {
    // With turnMag at 0 the last step adds nothing to currentLane, so the character ends in the
    // lane it left.
    mLanes.turnMag = 0;
    g = 1 - g;
  }
  if (n < kLaneChangeSteps) {
    const float lane = mLanes.currentLane + g * mLanes.laneChangeSign;
    PlaceCharacter(lane, mJump.jumpVal);
    mWiring.mCamT->SetLocalEulerAngles(Vector3(lane * -25.0f, 80, -90));
    return;
  }
  mLanes.currentLane += mLanes.laneChangeSign * static_cast<float>(mLanes.turnMag);
  PlaceCharacter(mLanes.currentLane, mJump.jumpVal);
  mWiring.mCamT->SetLocalEulerAngles(Vector3(mLanes.currentLane * -25.0f, 80, -90));
  mLanes.isTurning = false;
  mLanes.turnMag = 1;
  if (mAnimationStateID == 2) mAnimationStateID = 0;
  const int buffered = mLanes.bufferTurn;
  mLanes.bufferTurn = 0;
  if (buffered == -1) {
    TrackChangeR();
  } else if (buffered == 1) {
    TrackChangeL();
  }
  // If a new lane change has just begun, RollDown puts a waiting slide back in its buffer; a
  // waiting jump can start alongside the change.
  StartBuffered();
}

// --- jumps ---

void LerpMover::Jump() {
  if (InAir()) {
    mJump.bufferJump = true;
    mJump.bufferSlide = false;
    mLanes.bufferTurn = 0;
    mTurn.bufferRotation = 0;
    return;
  }
  mAnimationStateID = 1;
  SetAnimInt("Turn", 3);
  mJump.runToJumpTicks = 0;
  mWiring.audioManager->Play_Jump();
  InstructionID = 2;
}

void LerpMover::MoveDown() {
  if (InAir()) {
    JumpDown();
  } else {
    RollDown();
  }
}

void LerpMover::JumpDown() {
  if (!InAir()) return;
  mAnimationStateID = 1;
  // Must be read before runToJumpTicks is reset below. A jump cut at step 20 drops over 10 steps;
  // one cut at step 45 has 49 - 45 = 4 left, so the drop never outlasts the arc.
  mJump.jumpDownTicksLimit = mJump.runToJumpTicks < 40 ? 10 : 49 - mJump.runToJumpTicks;
  mJump.jumpDownTicks = 0;
  SetAnimInt("Turn", 0);
  mJump.runToJumpTicks = kIdle;
  // On the arc's last step there is nothing left to cut: land now.
  if (mJump.jumpDownTicksLimit <= 0) {
    mJump.jumpDownTicks = kIdle;
    SetDown();
    StartBuffered();
  }
}

void LerpMover::StepJump() {
  if (mJump.runToJumpTicks < kJumpSteps) {
    const int n = ++mJump.runToJumpTicks;
    if (n == 48) SetAnimInt("Turn", 0);
    if (n < kJumpSteps) {
      // f goes from 0 to 0.5 in the first 16 steps and from 0.5 to 1 in the next 33 (step 49: 33 /
      // 66 + 0.5 = 1), so the first half of the curve passes about twice as fast as the second.
      const float f = n < kJumpPeak ? static_cast<float>(n) / 32.0f : static_cast<float>(n - kJumpPeak) / 66.0f + 0.5f;
      const float g = Bump(f);
      mJump.jumpVal = -kJumpHeight * g;
      mCam.moveVal = mCam.moveValT = kCameraLift * g;
      PlaceCharacter(mLanes.currentLane, mJump.jumpVal);
      PlaceCamera();
      return;
    }
    SetDown();
    StartBuffered();
    return;
  }
  if (mJump.jumpDownTicks < mJump.jumpDownTicksLimit) {
    const int k = ++mJump.jumpDownTicks;
    const float a = 1 - Smooth(static_cast<float>(k) / static_cast<float>(mJump.jumpDownTicksLimit));
    // The height is scaled from its own last value, so the factors compound over the steps. The
    // camera is scaled from moveValT, its lift when the jump was cut, and follows the plain ease.
    mJump.jumpVal *= a;
    mCam.moveVal = mCam.moveValT * a;
    PlaceCharacter(mLanes.currentLane, mJump.jumpVal);
    PlaceCamera();
    if (k == mJump.jumpDownTicksLimit) {
      SetDown();
      if (mJump.bufferJump) {
        mJump.bufferJump = false;
        Jump();
      }
    }
  }
}

void LerpMover::SetDown() {
  // Any other state means another move has taken the animation over since, and it must not be
  // cleared here.
  if (mAnimationStateID == 1) mAnimationStateID = 0;
  mJump.jumpVal = 0;
  mCam.moveVal = mCam.moveValT = 0;
  PlaceCharacter(mLanes.currentLane, 0);
  PlaceCamera();
}

void LerpMover::StartBuffered() {
  if (mJump.bufferJump) {
    // Cleared before the call, because Jump sets it again if the runner is still in the air.
    mJump.bufferJump = false;
    Jump();
  } else if (mJump.bufferSlide) {
    mJump.bufferSlide = false;
    RollDown();
  }
}

// --- rolls ---

void LerpMover::RollDown() {
  if (InAir() || mLanes.runToChangeLaneTicks < kLaneChangeSteps || mJump.rollForwardTicks < kRollSteps) {
    mJump.bufferSlide = true;
    mJump.bufferJump = false;
    return;
  }
  mAnimationStateID = 1;
  SetAnimInt("Turn", 4);
  mJump.rollForwardTicks = 0;
  mWiring.audioManager->Play_Slide();
  InstructionID = 3;
}

void LerpMover::StepRoll() {
  if (mJump.rollForwardTicks >= kRollSteps) return;
  const int n = ++mJump.rollForwardTicks;
  // Sent two steps before the roll ends, as the jump does at step 48 of 50.
  if (n == 36) SetAnimInt("Turn", 0);
  if (n == kRollSteps && mAnimationStateID == 1) mAnimationStateID = 0;
}

// --- track turns ---

void LerpMover::RotateTrack(int direction) {
  // A swipe buffered by tick 11 is in time for the reversal check at step 12; one from tick 12 to
  // 24 waits for the turn's end.
  if (mTurn.runToRotTicks <= kTurnMinAge) {
    mTurn.bufferRotation = direction;
    return;
  }
  SetAnimInt("Turn", mAnimationStateID != 0 ? 0 : (direction == 1 ? 1 : 2));
  const int target = WrapOrientation(mTurn.currentRotationID + direction);
  // From 4, a step of +1 wraps to -3. The difference of -7 keeps the stored ID in range, while
  // tempRotationID becomes 1, so the frame turns from 180 to 225 degrees, which is the same as
  // -135.
  mTurn.finTempRotationID = target - mTurn.currentRotationID;
  // Crossing between 4 and -3 is one 45 degree step on screen.
  mTurn.tempRotationID = mTurn.finTempRotationID;
  if (mTurn.finTempRotationID == -7) mTurn.tempRotationID = 1;
  if (mTurn.finTempRotationID == 7) mTurn.tempRotationID = -1;
  mTurn.runToRotTicks = 0;
  mAnimationStateID = 2;
}

// Starts at once whatever the age of a running turn, and is not buffered. From 3, two steps wrap
// to -3: the stored difference is -6, shown as +2, from 135 to 225 degrees.
void LerpMover::AutoRotateTrack() {
  SetAnimInt("Turn", mAnimationStateID != 0 ? 0 : 1);
  const int target = WrapOrientation(mTurn.currentRotationID + kAutoTurn);
  mTurn.finTempRotationID = target - mTurn.currentRotationID;
  mTurn.tempRotationID = mTurn.finTempRotationID;
  if (mTurn.finTempRotationID == 6) mTurn.tempRotationID = -2;
  if (mTurn.finTempRotationID == -6) mTurn.tempRotationID = 2;
  mTurn.runToRotTicks = 0;
  // The ends of a lane change, jump or roll clear only their own 2 or 1, so this value outlasts
  // them until the turn's end sets 0.
  mAnimationStateID = 10;
}

void LerpMover::StepTrackTurn() {
  if (mTurn.runToRotTicks >= kTurnSteps) return;
  const int n = ++mTurn.runToRotTicks;
  float s = Smooth(static_cast<float>(n) / static_cast<float>(kTurnSteps));
  if (n == 10) SetAnimInt("Turn", 0);
  if (n == 12) {
    const bool opposite = (mTurn.bufferRotation == 1 && mTurn.tempRotationID < 0) ||
                          (mTurn.bufferRotation == -1 && mTurn.tempRotationID > 0);
    // Spent as in a lane change: an opposite swipe reverses the turn, one the same way is dropped.
    if (mTurn.bufferRotation == 0) {
      mTurn.isRotationReversing = false;
    } else if (opposite) {
      mTurn.isRotationReversing = true;
      mTurn.rotationReversedAt = s;
    }
    mTurn.bufferRotation = 0;
  }
  if (mTurn.isRotationReversing && n > 12) {
    mTurn.rotationMag = 0;
    // Back from where it was, along the rest of the ease, without a jump.
    s = mTurn.rotationReversedAt * (1 - s) / (1 - mTurn.rotationReversedAt);
  }
  if (n < kTurnSteps) {
    const float degrees = (s * static_cast<float>(mTurn.tempRotationID) + static_cast<float>(mTurn.currentRotationID)) *
                          45.0f;
    mWiring.RunnerRoot->SetLocalEulerAngles(Vector3(degrees, 0, 0));
    // The frame dips in z during the turn: 0 at s = 0 and s = 1, and -1.5 at s = 0.5.
    mWiring.RunnerRoot->SetLocalPosition(Vector3(0, 0, 1.5f * (4 * s * s - 4 * s)));
    return;
  }
  // Adds the wrapped difference, not the one shown, so the ID stays within -3..4. A reversed turn
  // has rotationMag 0 and keeps its old ID.
  mTurn.currentRotationID += mTurn.finTempRotationID * mTurn.rotationMag;
  mWiring.RunnerRoot->SetLocalEulerAngles(Vector3(static_cast<float>(mTurn.currentRotationID) * 45.0f, 0, 0));
  mWiring.RunnerRoot->SetLocalPosition(Vector3(0, 0, 0));
  mAnimationStateID = 0;
  mTurn.isRotationReversing = false;
  mTurn.rotationMag = 1;
  const int buffered = mTurn.bufferRotation;
  mTurn.bufferRotation = 0;
  // runToRotTicks is now 50, past kTurnMinAge, so this starts the turn instead of buffering it
  // again.
  if (buffered != 0) RotateTrack(buffered);
  StartBuffered();
}

// --- pause ---

void LerpMover::PauseGame() { mStops.stopTicks = 0; }

// Like PauseGame, this only starts a counter; the call itself does not change the speed.
void LerpMover::UNpause() { mStops.restartTicks = 0; }

}  // namespace brisko
