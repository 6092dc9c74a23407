#pragma once

#include "engine/ui/CanvasGroup.h"

namespace brisko {

// A panel that fades in over `seconds` of real time each time it opens
// (the pause panel fades in while the game clock stands). It takes presses
// from the first frame: only its look follows the fade.
class PanelFade : public CanvasGroup {
 public:
  float seconds = 0.2f;

  void OnEnable() override;
  void Update() override;

 private:
  float mElapsed = 0;
};

}  // namespace brisko
