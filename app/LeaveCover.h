#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Image;
class Scene;

// Over a window's scene on its way out: a cover of the game's backdrop
// colour over everything, growing opaque over the scene's leave
// (SceneManager::SetLeave) and taking every press meanwhile, so the old
// screen fades out into the colour the next one comes up out of, and
// nothing on it is pressed twice. The start-up scene hands over at once:
// its hand-over is the time to the menu.
class LeaveCover : public Component {
 public:
  static constexpr float kSeconds = 0.2f;

  // The hook for SceneManager::SetLeave.
  static bool CoverLeaving(Scene& scene);

  Image* cover = nullptr;

  void Update() override;

 private:
  float mElapsed = 0;
};

}  // namespace brisko
