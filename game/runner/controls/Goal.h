#pragma once

#include "engine/core/Component.h"
#include "game/runner/controls/InGameNotification.h"

namespace brisko {

class AudioManager;
class Image;
class Label;

// The in-game notification: fades in over 0.5 s, holds, fades out, hides.
// It counts unscaled time so it still fades while the game is paused.
class Goal : public Component {
 public:
  AudioManager* audioManager = nullptr;
  Label* text = nullptr;
  // The background image on the label's parent.
  Image* background = nullptr;

  // Fills the message and plays its sound; the caller then enables the component.
  void SetMessgage(InGameNotification msg);

  void OnEnable() override;
  void Update() override;

  [[nodiscard]] float timeShown() const { return mTimeLimit; }

 private:
  float mTimeLimit = 0;
  float mSmoothStep = 0;
};

}  // namespace brisko
