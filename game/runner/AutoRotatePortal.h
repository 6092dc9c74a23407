#pragma once

#include "engine/core/Component.h"

namespace brisko {

class LerpMover;

// A turn gate: the runner entering it turns the track by 90 degrees, and the
// portal then travels with the runner. It turns the track once.
class AutoRotatePortal : public Component {
 public:
  LerpMover* lerpMover = nullptr;

  void Awake() override { Required(lerpMover, "lerpMover"); }
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brisko
