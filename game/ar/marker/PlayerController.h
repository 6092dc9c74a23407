#pragma once

#include "engine/core/Component.h"

namespace brisko {

class ARGameController;
class Collider;

// What the character runs into: an obstacle ends the game, a cash machine
// stops it for the wheel, a bomb pickup or a diamond is collected.
class PlayerController : public Component {
 public:
  ARGameController* gameController = nullptr;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brisko
