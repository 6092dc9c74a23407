#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class Button;
class Image;

// Fades a button's image in from transparent black over half a second of
// real time each time the button is shown; the button takes presses only
// once the fade has finished. Hiding switches the image off and the button
// off. `button` and `image` default to the object's own.
class ButtonEffect : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  Button* button = nullptr;
  Image* image = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  [[nodiscard]] bool fading() const { return mTimeLimit < kFadeSeconds; }

 protected:
  // ButtonEffectUnScaled leaves the image's press-taking alone.
  bool mControlsRaycast = true;

 private:
  Color mBaseColor = kWhite;
  float mTimeLimit = kFadeSeconds;
  float mSmoothStep = 1;
  bool mFinished = true;
};

// The same fade, without touching whether the image takes presses.
class ButtonEffectUnScaled : public ButtonEffect {
 public:
  ButtonEffectUnScaled() { mControlsRaycast = false; }
};

}  // namespace brisko
