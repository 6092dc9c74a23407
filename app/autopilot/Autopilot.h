#pragma once

#include <cstdint>
#include <vector>

#include "app/autopilot/TouchScript.h"
#include "platform/core/Math.h"

namespace brisko {

class Collider;
class LerpMover;
class Scene;

// Plays the runner the way a finger would: it looks at the obstacles placed
// on the track ahead, picks a lane change, jump or roll, and swipes for it
// through Input. Honest: it sees only what is on the track, and it can die.
class Autopilot {
 public:
  // Finds the runner and the obstacles of a freshly loaded runner scene.
  explicit Autopilot(Scene& scene);

  // Decides and queues this frame's touches; also appends them to `record`.
  void Frame(std::int64_t frame, TouchScript* record);

 private:
  enum class Kind { kBlock, kUnder, kOverOrUnder };
  enum class Action { kNone, kLeft, kRight, kJump, kRoll };
  struct Piece {
    Collider* volume;
    Kind kind;
    bool moves;
  };
  struct Threat {
    float distance = 0;   // along the path, ahead of the runner
    bool blocked[3] = {false, false, false};  // lanes -0.5, 0, 0.5
    Kind kind = Kind::kBlock;
    bool found = false;
  };

  [[nodiscard]] Action Decide();
  // The nearest obstacle ahead and the lanes it blocks.
  [[nodiscard]] Threat NearestThreat(float lookAhead);
  void BuildPathAhead(float lookAhead);
  void StartSwipe(Action action, std::int64_t frame, TouchScript* record);
  void Queue(std::int64_t frame, TouchScript::Kind kind, Vector2 at, TouchScript* record);

  LerpMover* mLerp = nullptr;
  std::vector<Piece> mPieces;
  // The path ahead as (point, distance from the runner), rebuilt each frame.
  std::vector<Vector2> mAheadPoints;
  std::vector<float> mAheadDistance;
  Vector2 mSwipeFrom{0, 0};
  Vector2 mSwipeStep{0, 0};
  int mSwipeFrame = -1;  // frames into the current swipe; -1 when idle
};

}  // namespace brisko
