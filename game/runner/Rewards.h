#pragma once

#include "engine/core/Component.h"

namespace brisko {

class LerpMover;
class Magnet;

// A coin on the track: the runner collects it on contact; any other volume
// (the magnet's) starts its flight to the player instead.
class Rewards : public Component {
 public:
  LerpMover* Lerp = nullptr;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Magnet* mMagnet = nullptr;
};

}  // namespace brisko
