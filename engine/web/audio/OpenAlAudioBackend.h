#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/SilentAudioBackend.h"

namespace brisko {

// Sound in the browser through OpenAL (emscripten's, on Web Audio). It is
// installed silent, before the first scene, and keeps every voice's time as
// the silent back end does; Unlock(), from the player's first touch (the
// only moment a browser lets a page start audio), opens the output and
// starts whatever is playing by then from where it is. Positions and ends
// stay the silent clock's, so the game reads the same times either way.
// Clips are the game's synthesised samples; a clip that names a file to
// decode plays silently.
class OpenAlAudioBackend : public SilentAudioBackend {
 public:
  OpenAlAudioBackend() = default;
  ~OpenAlAudioBackend() override;
  // False, and why, when the browser gives no audio output.
  bool Unlock(std::string* error);
  [[nodiscard]] bool unlocked() const { return mContext != nullptr; }

  void DestroyVoice(Voice voice) override;
  void Play(Voice voice, std::shared_ptr<const AudioClip> clip, std::int64_t startFrame, bool loop,
            float volume) override;
  void Stop(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetLoop(Voice voice, bool loop) override;
  void SetPosition(Voice voice, std::int64_t frame) override;

 private:
  struct Playing {
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    unsigned source = 0;  // 0 until unlocked
  };
  unsigned BufferOf(const AudioClip& clip);
  void StartSource(Playing& p, std::int64_t frame);

  void* mDevice = nullptr;
  void* mContext = nullptr;
  std::map<Voice, Playing> mPlaying;
  std::map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, unsigned>> mBuffers;
};

}  // namespace brisko
