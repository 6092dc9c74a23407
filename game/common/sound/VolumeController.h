#pragma once

#include "engine/core/Component.h"

namespace brisko {

class AudioSource;

// Fades the music player in or out over 0.5 s of unscaled time, so the fade
// runs while the game clock is stopped.
class VolumeController : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  AudioSource* audioSource = nullptr;

  // Reversing a fade already running keeps its timer.
  void VolumeUp(bool up);

  void OnEnable() override;
  void Update() override;

  [[nodiscard]] bool fadingIn() const { return mVolUp; }

 private:
  bool mVolUp = false;
  float mTimeLimit = 0;
  float mSmoothStep = 0;
};

}  // namespace brisko
