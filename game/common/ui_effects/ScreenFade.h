#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Fades its object's picture out from opaque over `seconds` of real time,
// then hides the object: laid over a scene that has just loaded, the scene
// comes up out of the colour instead of snapping in. It never takes a press.
class ScreenFade : public Component {
 public:
  float seconds = 0.3f;

  void OnEnable() override;
  void Update() override;

  [[nodiscard]] float alpha() const;

 private:
  float mElapsed = 0;
};

}  // namespace brisko
