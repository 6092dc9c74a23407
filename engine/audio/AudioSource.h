#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace brisko {

class AudioClip;

// A sound player on an object: one clip at a time, volume, loop, mute, and a
// playback position in sample frames that can be read and set. Disabling
// the player (or hiding its object) stops it.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  // A copy (Scene::Instantiate) plays the same clip the same way on a voice of its own.
  AudioSource(const AudioSource& other)
      : Component(other),
        playOnAwake(other.playOnAwake),
        mClip(other.mClip),
        mVolume(other.mVolume),
        mLoop(other.mLoop),
        mMute(other.mMute) {}

  // Starts playing whenever the player is enabled.
  bool playOnAwake = false;

  [[nodiscard]] const std::shared_ptr<AudioClip>& clip() const { return mClip; }
  // A new clip stops the player and rewinds it.
  void SetClip(std::shared_ptr<AudioClip> clip);
  [[nodiscard]] bool loop() const { return mLoop; }
  void SetLoop(bool loop);
  [[nodiscard]] bool mute() const { return mMute; }
  void SetMute(bool mute);
  [[nodiscard]] float volume() const { return mVolume; }
  void SetVolume(float volume);

  // From the position set by SetPositionSamples (0 after a stop or a new clip).
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  [[nodiscard]] bool isPlaying() const;
  [[nodiscard]] std::int64_t positionSamples() const;
  void SetPositionSamples(std::int64_t frame);
  [[nodiscard]] float time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  AudioBackend& Backend();
  void EnsureVoice();
  [[nodiscard]] float EffectiveVolume() const { return mMute ? 0.f : mVolume; }

  std::shared_ptr<AudioClip> mClip;
  float mVolume = 1;
  bool mLoop = false;
  bool mMute = false;
  bool mPaused = false;
  std::int64_t mStartFrame = 0;  // where the next Play starts
  AudioBackend* mBackend = nullptr;
  AudioBackend::Voice mVoice = 0;
};

}  // namespace brisko
