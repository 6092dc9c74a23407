#pragma once

#include <cstdint>

namespace brisko {

class Scene;

// Plays an AR game for screenshots and benchmarks: in the marker game it
// starts when the marker is there, keeps out of the way of what comes down
// its lane (or throws a bomb at it), goes for pickups, spins the wheel and
// plays on; in the shooter it starts and taps the lowest falling object
// that is not a bomb. Taps and presses go through Input as a finger's.
class ArAutopilot {
 public:
  explicit ArAutopilot(Scene& scene) : mScene(scene) {}

  // Decides and queues this frame's touches.
  void Frame(std::int64_t frame);

  // Whether `scene` is an AR game it can play.
  [[nodiscard]] static bool Plays(const Scene& scene);

 private:
  void PlayMarkerGame(std::int64_t frame);
  void PlayShooter(std::int64_t frame);
  // Taps at the centre of the interface element at `path`, if it is on show.
  bool Press(const char* path);

  Scene& mScene;
  bool mFingerDown = false;
  std::int64_t mLastMove = -1000;
};

}  // namespace brisko
