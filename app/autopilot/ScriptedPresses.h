#pragma once

#include <string>
#include <vector>

namespace brisko {

class Scene;

// Presses interface widgets by object path, in order, as a finger would:
// each once it is on show and can be pressed (a fading button once its fade
// is over), then the next. For pictures of panels a player reaches by
// pressing (the shop, a dialog in another language) with --press.
class ScriptedPresses {
 public:
  explicit ScriptedPresses(std::vector<std::string> paths) : mPaths(std::move(paths)) {}

  // Queues this frame's touch, if any, in the scene on show.
  void Frame(const Scene& scene);

  [[nodiscard]] bool done() const { return mNext >= mPaths.size() && !mFingerDown; }

 private:
  std::vector<std::string> mPaths;
  size_t mNext = 0;
  bool mFingerDown = false;
  int mSettleFrames = 0;
};

}  // namespace brisko
