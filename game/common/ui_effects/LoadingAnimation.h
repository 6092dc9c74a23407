#pragma once

#include "engine/core/Component.h"

namespace brisko {

class GameObject;
class Image;

// A spinner that turns clockwise at 500 degrees a second of real time and,
// while shown, switches off the object that delivers input to the interface.
// Its picture appears only once a call has run kShowAfterSeconds, so a
// quick reply does not flash it; input is held from the first frame.
class LoadingAnimation : public Component {
 public:
  static constexpr float kDegreesPerSecond = 500;
  static constexpr float kShowAfterSeconds = 0.15f;

  GameObject* eventSystem = nullptr;  // may be empty

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  [[nodiscard]] bool pictureShown() const;

 private:
  float mShownFor = 0;
};

}  // namespace brisko
