/*
 * Turns a component's playback settings into calls on a voice of the sound output. The voice is
 * made at the first Play; until then setters only change fields, which Play then hands over
 * together. While the voice plays or is paused the output holds the position, otherwise
 * mStartFrame does.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace brisko {

AudioBackend& AudioSource::Backend() {
  if (!mBackend) mBackend = &AudioBackend::Current();
  return *mBackend;
}

void AudioSource::EnsureVoice() {
  if (mVoice == 0) mVoice = Backend().CreateVoice();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (mVoice != 0) Backend().Stop(mVoice);
  mClip = std::move(clip);
  mPaused = false;
  mStartFrame = 0;
}

void AudioSource::SetLoop(bool loop) {
  mLoop = loop;
  if (mVoice != 0) Backend().SetLoop(mVoice, loop);
}

void AudioSource::SetMute(bool mute) {
  mMute = mute;
  // mVolume itself is untouched by muting, so unmuting brings the old level back.
  if (mVoice != 0) Backend().SetVolume(mVoice, EffectiveVolume());
}

void AudioSource::SetVolume(float volume) {
  mVolume = std::clamp(volume, 0.0f, 1.0f);
  if (mVoice != 0) Backend().SetVolume(mVoice, EffectiveVolume());
}

void AudioSource::Play() {
  if (!mClip || !isActiveAndEnabled()) return;
  EnsureVoice();
  Backend().Play(mVoice, mClip, mStartFrame, mLoop, EffectiveVolume());
  mPaused = false;
  // A start position serves one Play only; the next one begins at 0 unless it is set again.
  mStartFrame = 0;
}

void AudioSource::Stop() {
  if (mVoice != 0) Backend().Stop(mVoice);
  mPaused = false;
  mStartFrame = 0;
}

void AudioSource::Pause() {
  // A voice that is not playing must not be marked paused, or UnPause would try to resume it.
  if (mVoice == 0 || !Backend().IsPlaying(mVoice)) return;
  Backend().Pause(mVoice);
  mPaused = true;
}

void AudioSource::UnPause() {
  if (mVoice == 0 || !mPaused) return;
  Backend().Resume(mVoice);
  mPaused = false;
}

bool AudioSource::isPlaying() const { return mVoice != 0 && mBackend && mBackend->IsPlaying(mVoice); }

std::int64_t AudioSource::positionSamples() const {
  // mPaused is tested as well because a paused voice does not count as playing, yet its position
  // is still the output's.
  if (mVoice != 0 && mBackend && (mPaused || mBackend->IsPlaying(mVoice))) return mBackend->Position(mVoice);
  return mStartFrame;
}

void AudioSource::SetPositionSamples(std::int64_t frame) {
  const std::int64_t frames = mClip ? mClip->frames() : 0;
  // The last valid position is frames - 1: in a clip of 100 frames, 250 becomes 99. Without a
  // clip, or with an empty one, it is 0.
  frame = frames > 0 ? std::clamp<std::int64_t>(frame, 0, frames - 1) : 0;
  if (mVoice != 0 && (mPaused || Backend().IsPlaying(mVoice))) {
    Backend().SetPosition(mVoice, frame);
  } else {
    mStartFrame = frame;
  }
}

float AudioSource::time() const {
  return mClip ? static_cast<float>(positionSamples()) / static_cast<float>(mClip->sampleRate()) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (mVoice != 0) Backend().DestroyVoice(mVoice);
  mVoice = 0;
}

}  // namespace brisko
