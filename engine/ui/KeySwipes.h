#pragma once

#include <cstddef>
#include <deque>

#include "engine/core/Math.h"

namespace brisko {

// Arrow keys (and W/A/S/D) played as a phone's short finger swipe across
// the screen, frame by frame, into the Input queue, so the game sees a key
// as the swipe it reads; keys pressed while one plays are played after it,
// in order. The desktop's and the browser's input feeds both have one.
class KeySwipes {
 public:
  // Frames of a key swipe: down, three moves, up (a swipe is read on its third move).
  static constexpr int kSwipeFrames = 5;
  // Key swipes waiting behind the one playing; more are dropped.
  static constexpr size_t kQueuedSwipes = 4;

  // A swipe in `direction` (screen pixels, y up; a unit step).
  void Queue(Vector2 direction);
  // Called once before each frame: plays the next step of a swipe.
  void BeforeFrame();
  // True while a swipe's finger is down: a real finger waits for it.
  [[nodiscard]] bool playing() const { return mFrame >= 0; }

 private:
  void Start(Vector2 direction);

  int mFrame = -1;  // -1: no swipe running
  Vector2 mFrom{0, 0};
  Vector2 mStep{0, 0};
  std::deque<Vector2> mQueued;
};

}  // namespace brisko
