#pragma once

#include "game/common/characters/CharacterSkeleton.h"

namespace brisko {

class Animator;

// Which move a character is making, from its animation controller's
// parameters as the runners set them: "Speed" (0 standing, 1 running at
// the runner's full speed), "Turn" (set to 1 or 2 for a lane change left or
// right, 3 for a jump, 4 for a roll, and back to 0 before the move ends),
// "End" (knocked over, until a revive clears it), "X_end" (stopped, in the
// AR game). Advance it
// every frame; the pose for any frame then follows from its clocks alone.
class CharacterMotion {
 public:
  // The parameters as read from a controller (what an animator would read).
  struct Inputs {
    float speed = 0;
    int turn = 0;
    bool fallen = false;
    bool stopped = false;

    [[nodiscard]] static Inputs From(const Animator& animator);
  };
  // Reads a controller's parameters where they sit, found by name once (a
  // read by name each frame would compare every name).
  class Reader {
   public:
    [[nodiscard]] Inputs Read(const Animator& animator);

   private:
    int mSpeed = -1, mTurn = -1, mFallen = -1, mStopped = -1;
    const Animator* mFor = nullptr;
  };

  // True when a move came to its end in these seconds.
  bool Advance(const Inputs& inputs, float seconds);
  [[nodiscard]] Pose Current() const;

  enum class Move { kNone, kSideStepLeft, kSideStepRight, kJump, kRoll };
  [[nodiscard]] Move move() const { return mMove; }
  [[nodiscard]] float moveTime() const { return mMoveTime; }
  [[nodiscard]] float runWeight() const { return mRunWeight; }
  [[nodiscard]] bool lying() const { return mFallen; }

 private:
  [[nodiscard]] float MoveLength() const;

  float mTime = 0;       // for breathing: always runs
  float mStride = 0;     // run phase, in strides
  float mRunWeight = 0;  // 0 standing, 1 running
  int mLastTurn = 0;
  Move mMove = Move::kNone;
  float mMoveTime = 0;
  float mJumpCutAt = -1;  // when a jump was cut short, its time then
  float mSinceCut = 0;
  bool mFallen = false;
  float mFallTime = 0;
  float mRiseTime = 1000;  // since getting up began; long ago at first
};

}  // namespace brisko
