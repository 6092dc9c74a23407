// Lanes, jumps, rolls and track turns: the operations input calls, and the
// fixed-step parts that animate them.
#include "game/runner/LerpMover.h"

#include "engine/core/Transform.h"
#include "game/common/sound/AudioManager.h"

namespace brisko {

namespace {

constexpr float kLaneLeft = 0.5f;
constexpr float kLaneRight = -0.5f;
constexpr int kJumpPeak = 16;
constexpr float kJumpHeight = 0.75f;
constexpr float kCameraLift = 0.25f;
constexpr int kRollSafeSteps = 30;
constexpr int kTurnMinAge = 24;

// Wraps an orientation (in 45 degree steps) into -3..4.
int WrapOrientation(int id) {
  while (id > 4) id -= 8;
  while (id < -3) id += 8;
  return id;
}

}  // namespace

bool LerpMover::InAir() const { return mRunToJumpTicks < kJumpSteps; }

bool LerpMover::RollSafe() const { return mRollForwardTicks < kRollSafeSteps; }

// --- lane changes ---

void LerpMover::TrackChangeL() {
  if (mRunToChangeLaneTicks < kLaneChangeSteps) {
    mBufferTurn = 1;
    mBufferJump = false;
    return;
  }
  if (mCurrentLane == kLaneLeft) return;
  SetAnimInt("Turn", mAnimationStateID == 0 ? 1 : 0);
  mLaneChangeSign = 0.5f;
  mAnimationStateID = 2;
  mRunToChangeLaneTicks = 0;
  InstructionID = 0;
}

void LerpMover::TrackChangeR() {
  if (mRunToChangeLaneTicks < kLaneChangeSteps) {
    mBufferTurn = -1;
    mBufferJump = false;
    return;
  }
  if (mCurrentLane == kLaneRight) return;
  if (mAnimationStateID == 0) {
    SetAnimInt("Turn", 2);
  } else if (mAnimationStateID == 2) {
    SetAnimInt("Turn", 0);
  }
  mLaneChangeSign = -0.5f;
  mAnimationStateID = 2;
  mRunToChangeLaneTicks = 0;
  InstructionID = 1;
}

void LerpMover::StepLaneChange() {
  if (mRunToChangeLaneTicks >= kLaneChangeSteps) return;
  const int n = ++mRunToChangeLaneTicks;
  float g = Smooth(static_cast<float>(n) / kLaneChangeSteps);
  if (n == 5) {
    SetAnimInt("Turn", 0);
    // A swipe the other way by mid-change sends the character back.
    const bool opposite = (mBufferTurn == 1 && mLaneChangeSign < 0) || (mBufferTurn == -1 && mLaneChangeSign > 0);
    if (mBufferTurn == 0) {
      mIsTurning = false;
    } else if (opposite) {
      mIsTurning = true;
    }
    mBufferTurn = 0;
  }
  if (mIsTurning && n >= 6) {
    mTurnMag = 0;
    g = 1 - g;
  }
  if (n < kLaneChangeSteps) {
    const float lane = mCurrentLane + g * mLaneChangeSign;
    PlaceCharacter(lane, mJumpVal);
    if (mCamT) mCamT->SetLocalEulerAngles(Vector3(lane * -25.0f, 80, -90));
    return;
  }
  mCurrentLane += mLaneChangeSign * static_cast<float>(mTurnMag);
  PlaceCharacter(mCurrentLane, mJumpVal);
  if (mCamT) mCamT->SetLocalEulerAngles(Vector3(mCurrentLane * -25.0f, 80, -90));
  mIsTurning = false;
  mTurnMag = 1;
  if (mAnimationStateID == 2) mAnimationStateID = 0;
  const int buffered = mBufferTurn;
  mBufferTurn = 0;
  if (buffered == -1) {
    TrackChangeR();
  } else if (buffered == 1) {
    TrackChangeL();
  }
  StartBuffered();
}

// --- jumps ---

void LerpMover::Jump() {
  if (InAir()) {
    mBufferJump = true;
    mBufferSlide = false;
    mBufferTurn = 0;
    mBufferRotation = 0;
    return;
  }
  mAnimationStateID = 1;
  SetAnimInt("Turn", 3);
  mRunToJumpTicks = 0;
  if (audioManager) audioManager->Play_Jump();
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
  mJumpDownTicksLIMIT = mRunToJumpTicks < 40 ? 10 : 49 - mRunToJumpTicks;
  mJumpDownTicks = 0;
  SetAnimInt("Turn", 0);
  mRunToJumpTicks = kIdle;
  // On the arc's last step there is nothing left to cut: land now.
  if (mJumpDownTicksLIMIT <= 0) {
    mJumpDownTicks = kIdle;
    SetDown();
    StartBuffered();
  }
}

void LerpMover::StepJump() {
  if (mRunToJumpTicks < kJumpSteps) {
    const int n = ++mRunToJumpTicks;
    if (n == 48) SetAnimInt("Turn", 0);
    if (n < kJumpSteps) {
      const float f = n < kJumpPeak ? static_cast<float>(n) / 32.0f
                                    : static_cast<float>(n - kJumpPeak) / 66.0f + 0.5f;
      const float g = Bump(f);
      mJumpVal = -kJumpHeight * g;
      mCamMoveVal = mCamMoveValT = kCameraLift * g;
      PlaceCharacter(mCurrentLane, mJumpVal);
      PlaceCamera();
      return;
    }
    SetDown();
    StartBuffered();
    return;
  }
  if (mJumpDownTicks < mJumpDownTicksLIMIT) {
    const int k = ++mJumpDownTicks;
    const float a = 1 - Smooth(static_cast<float>(k) / static_cast<float>(mJumpDownTicksLIMIT));
    mJumpVal *= a;
    mCamMoveVal = mCamMoveValT * a;
    PlaceCharacter(mCurrentLane, mJumpVal);
    PlaceCamera();
    if (k == mJumpDownTicksLIMIT) {
      SetDown();
      if (mBufferJump) {
        mBufferJump = false;
        Jump();
      }
    }
  }
}

void LerpMover::SetDown() {
  if (mAnimationStateID == 1) mAnimationStateID = 0;
  mJumpVal = 0;
  mCamMoveVal = mCamMoveValT = 0;
  PlaceCharacter(mCurrentLane, 0);
  PlaceCamera();
}

void LerpMover::StartBuffered() {
  if (mBufferJump) {
    mBufferJump = false;
    Jump();
  } else if (mBufferSlide) {
    mBufferSlide = false;
    RollDown();
  }
}

// --- rolls ---

void LerpMover::RollDown() {
  if (InAir() || mRunToChangeLaneTicks < kLaneChangeSteps || mRollForwardTicks < kRollSteps) {
    mBufferSlide = true;
    mBufferJump = false;
    return;
  }
  mAnimationStateID = 1;
  SetAnimInt("Turn", 4);
  mRollForwardTicks = 0;
  if (audioManager) audioManager->Play_Slide();
  InstructionID = 3;
}

void LerpMover::StepRoll() {
  if (mRollForwardTicks >= kRollSteps) return;
  const int n = ++mRollForwardTicks;
  if (n == 36) SetAnimInt("Turn", 0);
  if (n == kRollSteps && mAnimationStateID == 1) mAnimationStateID = 0;
}

// --- track turns ---

void LerpMover::RotateTrack(int direction) {
  if (mRunToRotTicks <= kTurnMinAge) {
    mBufferRotation = direction;
    return;
  }
  SetAnimInt("Turn", mAnimationStateID != 0 ? 0 : (direction == 1 ? 1 : 2));
  const int target = WrapOrientation(mCurrentRotationID + direction);
  mfINTempRotationID = target - mCurrentRotationID;
  // Crossing between 4 and -3 is one 45 degree step on screen.
  mTempRotationID = mfINTempRotationID;
  if (mfINTempRotationID == -7) mTempRotationID = 1;
  if (mfINTempRotationID == 7) mTempRotationID = -1;
  mRunToRotTicks = 0;
  mAnimationStateID = 2;
}

void LerpMover::AutoRotateTrack() {
  SetAnimInt("Turn", mAnimationStateID != 0 ? 0 : 1);
  const int target = WrapOrientation(mCurrentRotationID + mAutoRotInd);
  mfINTempRotationID = target - mCurrentRotationID;
  mTempRotationID = mfINTempRotationID;
  if (mfINTempRotationID == 6) mTempRotationID = -2;
  if (mfINTempRotationID == -6) mTempRotationID = 2;
  mRunToRotTicks = 0;
  mAnimationStateID = 10;
}

void LerpMover::StepTrackTurn() {
  if (mRunToRotTicks >= mRunToRotTicksLIMIT) return;
  const int n = ++mRunToRotTicks;
  float s = Smooth(static_cast<float>(n) / static_cast<float>(mRunToRotTicksLIMIT));
  if (n == 10) SetAnimInt("Turn", 0);
  if (n == 12) {
    const bool opposite =
        (mBufferRotation == 1 && mTempRotationID < 0) || (mBufferRotation == -1 && mTempRotationID > 0);
    if (mBufferRotation == 0) {
      mIsRotationReversing = false;
    } else if (opposite) {
      mIsRotationReversing = true;
      mRotationReversedAt = s;
    }
    mBufferRotation = 0;
  }
  if (mIsRotationReversing && n > 12) {
    mRotationMag = 0;
    // Back from where it was, along the rest of the ease, without a jump.
    s = mRotationReversedAt * (1 - s) / (1 - mRotationReversedAt);
  }
  if (n < mRunToRotTicksLIMIT) {
    if (RunnerRoot) {
      const float degrees = (s * static_cast<float>(mTempRotationID) + static_cast<float>(mCurrentRotationID)) * 45.0f;
      RunnerRoot->SetLocalEulerAngles(Vector3(degrees, 0, 0));
      RunnerRoot->SetLocalPosition(Vector3(0, 0, 1.5f * (4 * s * s - 4 * s)));
    }
    return;
  }
  mCurrentRotationID += mfINTempRotationID * mRotationMag;
  if (RunnerRoot) {
    RunnerRoot->SetLocalEulerAngles(Vector3(static_cast<float>(mCurrentRotationID) * 45.0f, 0, 0));
    RunnerRoot->SetLocalPosition(Vector3(0, 0, 0));
  }
  mAnimationStateID = 0;
  mIsRotationReversing = false;
  mRotationMag = 1;
  const int buffered = mBufferRotation;
  mBufferRotation = 0;
  if (buffered != 0) RotateTrack(buffered);
  StartBuffered();
}

// --- pause ---

void LerpMover::PauseGame() { mStopTicks = 0; }

void LerpMover::UNpause() { mRestartTicks = 0; }

}  // namespace brisko
