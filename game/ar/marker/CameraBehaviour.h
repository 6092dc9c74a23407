#pragma once

#include "engine/ar/Subscription.h"
#include "engine/core/Component.h"

namespace brisko {

// Keeps the AR camera in continuous auto-focus: set when the camera has
// started and again each time it resumes from a pause, as a phone drops
// the focus mode when its camera is paused.
class CameraBehaviour : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  Subscription mStarted;
  Subscription mResumed;
};

}  // namespace brisko
