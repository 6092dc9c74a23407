#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class Image;
class Selectable;

// A switch that sits 3000 units back (behind the viewer, so neither drawn
// nor pressed) while hidden and in its place while shown; when shown its
// background and foreground fade in over half a second of real time, and it
// takes presses once the fade has finished.
class ToggleButtonEffect : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kHiddenDepth = 3000;

  Selectable* button = nullptr;  // default: the object's own
  Image* Bgimage = nullptr;
  Image* Fgimage = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void MoveDepth(float dz);

  Color mBgColor = kWhite;
  Color mFgColor = kWhite;
  float mTimeLimit = kFadeSeconds;
  float mSmoothStep = 1;
  bool mFinished = true;
};

}  // namespace brisko
