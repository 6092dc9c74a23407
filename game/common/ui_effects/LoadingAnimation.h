#pragma once

#include "engine/core/Component.h"

namespace brisko {

class GameObject;

// A spinner that turns clockwise at 500 degrees a second of real time and,
// while shown, switches off the object that delivers input to the interface.
class LoadingAnimation : public Component {
 public:
  static constexpr float kDegreesPerSecond = 500;

  GameObject* eventSystem = nullptr;  // may be empty

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace brisko
