#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Transform;

// The hint hand beside the key and lock: it slides from `startMarker` to
// `endMarker` at `speed` canvas units a second and starts over, showing
// where to drag. Markers and hand share a parent.
class WheelKeyHand : public Component {
 public:
  Transform* startMarker = nullptr;
  Transform* endMarker = nullptr;
  float speed = 1;
  float startTime = 0;
  float journeyLength = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Restart();
};

}  // namespace brisko
