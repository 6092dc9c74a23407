#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/autopilot/TouchScript.h"
#include "engine/core/Math.h"

namespace brisko {

class Collider;
class GameObject;
class LerpMover;
class Scene;
class Transform;

// Plays the runner the way a finger would: it looks at the obstacles placed
// on the track ahead, picks a lane change, jump or roll, and swipes for it
// through Input. Honest: it sees only what is on the track, and it can die.
class Autopilot {
 public:
  // Finds the runner and the obstacles of a freshly loaded runner scene.
  explicit Autopilot(Scene& scene);

  // Decides and queues this frame's touches; also appends them to `record`.
  // At a cash machine it drags the key into the lock, then leaves the
  // wheel by the reward panel's button or the skip button.
  void Frame(std::int64_t frame, TouchScript* record);

 private:
  // What stands in a lane, from the easiest to pass to the impossible.
  enum class Kind { kNone, kOverOrUnder, kUnder, kBlock };
  enum class Action { kNone, kLeft, kRight, kJump, kRoll };
  // How a piece moves across the track: not at all, shuffled at random, or
  // stepped one cross position at a time, every 20 steps.
  enum class Motion { kStill, kShuffled, kStepped };
  struct Piece {
    Collider* volume;
    Kind kind;
    Motion motion;
    Vector3 lastPlace;  // its local place when last looked at
  };
  // An obstacle of the pool with the pieces that can kill.
  struct PooledObstacle {
    Transform* root;
    std::vector<Piece> pieces;
    // The step its moving pieces were last seen to move; -1 until seen.
    std::int64_t lastMove = -1;
  };
  // One obstacle ahead: how far along the path and what it puts in each lane
  // (lanes -0.5, 0, 0.5).
  struct Threat {
    float steps = 0;  // fixed steps until the runner reaches it
    std::array<Kind, 3> lanes{Kind::kNone, Kind::kNone, Kind::kNone};
  };

  // Whether a runner in lane `lane` (0..2) can get past `kind` at all: a
  // hurdle by a jump or a roll anywhere, the bar by a roll in the middle lane.
  [[nodiscard]] static bool Passable(Kind kind, int lane);
  [[nodiscard]] Action Decide();
  // The obstacles ahead within reach, nearest first.
  void FindThreats(float lookAhead, float perStep);
  // Adds what one obstacle puts in the lanes, if it stands on the path ahead.
  void Examine(const PooledObstacle& obstacle, float lookAhead, float perStep);
  // Notes when the moving pieces last moved; they move every 20 steps, so
  // that tells when they move next. Runs every frame.
  void WatchMovingPieces();
  // Where a piece will be when the runner reaches it `steps` from now, as
  // moves of its box from where it is: one, or two when it may move while
  // the runner passes; none when it may be anywhere.
  [[nodiscard]] static int FuturePlaces(const PooledObstacle& obstacle, const Piece& piece, float steps,
                                        std::array<Vector3, 2>& shifts);
  void BuildPathAhead(float lookAhead);
  // The runner frame's turn about the path, and its hop above it, once the
  // runner has gone `steps` further: a turn under way goes on along its ease.
  void FrameAt(float steps, Quaternion& turn, float& hop) const;
  void StartSwipe(Action action, std::int64_t frame, TouchScript* record);
  // At the wheel: plays the gesture under way, or starts the next one the
  // wheel asks for. False when there is nothing to do there.
  bool PlayTheWheel(std::int64_t frame, TouchScript* record);
  [[nodiscard]] static bool Pressable(const GameObject* button);
  void Queue(std::int64_t frame, TouchScript::Kind kind, Vector2 at, TouchScript* record);

  LerpMover* mLerp = nullptr;
  // The wheel's controls.
  GameObject* mWheelKey = nullptr;
  GameObject* mWheelLock = nullptr;
  GameObject* mWheelSkip = nullptr;
  GameObject* mWheelCollect = nullptr;
  // The touches of a drag or a tap at the wheel, one a frame.
  struct Touch {
    TouchScript::Kind kind;
    Vector2 at;
  };
  std::vector<Touch> mGesture;
  size_t mGestureAt = 0;
  std::vector<PooledObstacle> mObstacles;
  std::vector<PooledObstacle*> mMoving;  // those with moving pieces
  // The path ahead as (point, distance from the runner), rebuilt each frame.
  std::vector<Vector2> mAheadPoints;
  std::vector<float> mAheadDistance;
  std::vector<Threat> mThreats;
  Vector2 mSwipeFrom{0, 0};
  Vector2 mSwipeStep{0, 0};
  int mSwipeFrame = -1;  // frames into the current swipe; -1 when idle
};

}  // namespace brisko
