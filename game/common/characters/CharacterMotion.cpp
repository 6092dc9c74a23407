#include "game/common/characters/CharacterMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "game/common/characters/CharacterClips.h"

namespace brisko {

namespace clips = character_clips;

namespace {

// Strides a second at the runner's full speed ("Speed" 1); slower speeds
// stride slower, down to a jog.
constexpr float kStridesPerSecond = 2.4f;
constexpr float kSlowestStride = 0.35f;
// Seconds to change from standing to running and back.
constexpr float kRunBlendSeconds = 0.2f;
// Past this a jump is landing anyway: "Turn" going back to 0 then is the
// runner's own reset, not a cut-short jump.
constexpr float kJumpResetTime = 0.85f;
constexpr float kCutJumpLandingSeconds = 0.25f;

// In at the start, out at the end, so a move starts and ends in the pose it was laid over.
float Envelope(float time, float length, float in, float out) {
  return Smooth(Clamp01(time / in)) * Smooth(Clamp01((length - time) / out));
}

}  // namespace

CharacterMotion::Inputs CharacterMotion::Inputs::From(const Animator& animator) {
  Inputs in;
  in.speed = animator.GetFloat("Speed");
  in.turn = animator.GetInteger("Turn");
  in.fallen = animator.GetBool("End");
  in.stopped = animator.GetBool("X_end");
  return in;
}

CharacterMotion::Inputs CharacterMotion::Reader::Read(const Animator& animator) {
  const auto& parameters = animator.parameters();
  if (mFor != &animator) {
    const auto slot = [&](const char* name) {
      for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
      }
      return -1;
    };
    mSpeed = slot("Speed");
    mTurn = slot("Turn");
    mFallen = slot("End");
    mStopped = slot("X_end");
    mFor = &animator;
  }
  // A slot not found (a parameter never set) reads as From would, by name.
  if (mSpeed < 0 || mTurn < 0 || mFallen < 0 || mStopped < 0) {
    mFor = nullptr;
    return Inputs::From(animator);
  }
  using Type = Animator::ParameterType;
  const auto& at = [&](int i) -> const Animator::Parameter& { return parameters[static_cast<size_t>(i)]; };
  Inputs in;
  in.speed = at(mSpeed).type == Type::kFloat ? at(mSpeed).floatValue : 0;
  in.turn = at(mTurn).type == Type::kInt ? at(mTurn).intValue : 0;
  in.fallen = at(mFallen).type == Type::kBool && at(mFallen).boolValue;
  in.stopped = at(mStopped).type == Type::kBool && at(mStopped).boolValue;
  return in;
}

float CharacterMotion::MoveLength() const {
  switch (mMove) {
    case Move::kJump: return clips::kJumpSeconds;
    case Move::kRoll: return clips::kRollSeconds;
    case Move::kSideStepLeft:
    case Move::kSideStepRight: return clips::kSideStepSeconds;
    case Move::kNone: break;
  }
  return 0;
}

bool CharacterMotion::Advance(const Inputs& in, float seconds) {
  mTime += seconds;
  const bool running = in.speed > 0.02f && !in.stopped && !mFallen;
  mRunWeight = Clamp01(mRunWeight + (running ? seconds : -seconds) / kRunBlendSeconds);
  if (mRunWeight > 0) {
    mStride = std::fmod(mStride + seconds * kStridesPerSecond * std::max(in.speed, kSlowestStride), 1.0f);
  }

  // A move starts when "Turn" takes its value; its clock runs on its own.
  bool started = false;
  bool ended = false;
  if (in.turn != mLastTurn) {
    if (in.turn >= 1 && in.turn <= 4) {
      static constexpr Move kMoves[] = {Move::kSideStepLeft, Move::kSideStepRight, Move::kJump, Move::kRoll};
      mMove = kMoves[in.turn - 1];
      mMoveTime = 0;
      mJumpCutAt = -1;
      started = true;
    } else if (in.turn == 0 && mMove == Move::kJump && mMoveTime < kJumpResetTime && mJumpCutAt < 0) {
      mJumpCutAt = mMoveTime;
      mSinceCut = 0;
    }
    mLastTurn = in.turn;
  }
  if (mMove != Move::kNone && !started) {
    mMoveTime += seconds;
    if (mJumpCutAt >= 0) mSinceCut += seconds;
    const bool cutLanded = mJumpCutAt >= 0 && mSinceCut >= kCutJumpLandingSeconds;
    if (mMoveTime >= MoveLength() || cutLanded) {
      mMove = Move::kNone;
      ended = true;
    }
  }

  if (in.fallen && !mFallen) {
    mFallen = true;
    mFallTime = 0;
    mMove = Move::kNone;
  } else if (mFallen && !in.fallen) {
    mFallen = false;
    mRiseTime = 0;
  } else if (mFallen) {
    mFallTime += seconds;
  } else {
    mRiseTime += seconds;
  }
  return ended;
}

Pose CharacterMotion::Current() const {
  Pose pose = Blend(clips::Idle(mTime), clips::Run(mStride), Smooth(mRunWeight));
  switch (mMove) {
    case Move::kJump: {
      // A jump cut short hurries through what is left of it to the landing.
      const float time = mJumpCutAt < 0 ? mMoveTime
                                        : mJumpCutAt + (clips::kJumpSeconds - mJumpCutAt) *
                                                           Clamp01(mSinceCut / kCutJumpLandingSeconds);
      pose = Blend(pose, clips::Jump(time), Envelope(time, clips::kJumpSeconds, 0.06f, 0.1f));
      break;
    }
    case Move::kRoll:
      pose = Blend(pose, clips::Roll(mMoveTime), Envelope(mMoveTime, clips::kRollSeconds, 0.08f, 0.12f));
      break;
    case Move::kSideStepLeft: clips::LeanIntoSideStep(pose, 1, mMoveTime); break;
    case Move::kSideStepRight: clips::LeanIntoSideStep(pose, -1, mMoveTime); break;
    case Move::kNone: break;
  }
  if (mFallen) {
    pose = Blend(pose, clips::Fall(mFallTime), Smooth(Clamp01(mFallTime / 0.08f)));
  } else if (mRiseTime < clips::kRiseSeconds) {
    pose = Blend(clips::Fall(clips::kFallSeconds * 2), pose, Smooth(mRiseTime / clips::kRiseSeconds));
  }
  return pose;
}

}  // namespace brisko
