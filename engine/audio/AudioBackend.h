#pragma once

#include <cstdint>
#include <memory>

namespace brisko {

class AudioClip;

// What players ask of the sound output. A voice is one player's channel:
// it plays one clip at a time from a position in sample frames.
class AudioBackend {
 public:
  using Voice = std::uint32_t;

  virtual ~AudioBackend() = default;
  virtual Voice CreateVoice() = 0;
  virtual void DestroyVoice(Voice voice) = 0;
  // Starts `clip` at `startFrame`, cutting off what the voice played.
  virtual void Play(Voice voice, std::shared_ptr<const AudioClip> clip, std::int64_t startFrame, bool loop,
                    float volume) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void Pause(Voice voice) = 0;
  virtual void Resume(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void SetLoop(Voice voice, bool loop) = 0;
  // The position in frames; a clip that ended reads as stopped at 0.
  [[nodiscard]] virtual std::int64_t Position(Voice voice) const = 0;
  virtual void SetPosition(Voice voice, std::int64_t frame) = 0;
  [[nodiscard]] virtual bool IsPlaying(Voice voice) const = 0;

  // The process's sound output; a silent one until another is installed.
  // Install before the first scene loads: voices are not moved across.
  [[nodiscard]] static AudioBackend& Current();
  static void Install(std::unique_ptr<AudioBackend> backend);
  // Counts installs, so that a voice kept across scenes can tell that the
  // output it was made on is gone.
  [[nodiscard]] static std::uint64_t Generation();
};

}  // namespace brisko
