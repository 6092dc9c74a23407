/*
 * Moves an audio source's volume along a timer that Update advances, then sets the exact end
 * volume and disables itself. VolumeUp picks the direction and enables it again.
 */
#include "game/common/sound/VolumeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace brisko {

void VolumeController::VolumeUp(bool up) {
  SetEnabled(true);
  mVolUp = up;
  if (up && audioSource != nullptr) {
    audioSource->SetVolume(0);
    if (!audioSource->isPlaying()) audioSource->Play();
  }
}

void VolumeController::OnEnable() { mTimeLimit = 0; }

void VolumeController::Update() {
  if (audioSource == nullptr) return;
  if (mTimeLimit < kFadeSeconds) {
    mTimeLimit += Time::unscaledDeltaTime;
    // The factor 2 fits the 0.5 s fade: 0.1 s gives 0.2. It must change together with
    // kFadeSeconds.
    mSmoothStep = Smooth(Clamp01(2 * mTimeLimit));
    audioSource->SetVolume(mVolUp ? mSmoothStep : 1 - mSmoothStep);
  }
  if (mTimeLimit >= kFadeSeconds) {
    if (mVolUp) {
      audioSource->SetVolume(1);
    } else {
      audioSource->SetVolume(0);
      audioSource->Stop();
    }
    SetEnabled(false);
  }
}

}  // namespace brisko
