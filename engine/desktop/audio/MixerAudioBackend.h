#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace brisko {

// Sound through SDL_mixer. Every voice is a mixer channel of its own, so the
// 18 players of a scene's sound player never steal each other's channel.
// A clip is converted once to the device's format. The position of a voice
// is counted by a channel effect from the bytes the mixer actually played,
// so it is the output's own clock, not a guess from wall time.
class MixerAudioBackend : public AudioBackend {
 public:
  static constexpr int kMaxVoices = 64;

  // Nullptr and a reason when no audio device opens.
  static std::unique_ptr<MixerAudioBackend> Open(std::string* error);
  ~MixerAudioBackend() override;

  Voice CreateVoice() override;
  void DestroyVoice(Voice voice) override;
  void Play(Voice voice, std::shared_ptr<const AudioClip> clip, std::int64_t startFrame, bool loop,
            float volume) override;
  void Stop(Voice voice) override;
  void Pause(Voice voice) override;
  void Resume(Voice voice) override;
  void SetVolume(Voice voice, float volume) override;
  void SetLoop(Voice voice, bool loop) override;
  [[nodiscard]] std::int64_t Position(Voice voice) const override;
  void SetPosition(Voice voice, std::int64_t frame) override;
  [[nodiscard]] bool IsPlaying(Voice voice) const override;

  // The app went to the background (all sound holds) or came back (voices
  // the game itself had not paused go on).
  void SetSuspended(bool suspended);
  [[nodiscard]] int deviceRate() const { return mRate; }

 private:
  // A clip in the device's sample format.
  struct DeviceClip {
    std::vector<std::uint8_t> bytes;
    std::int64_t frames = 0;  // device frames
    std::int64_t clipFrames = 0;
    int clipRate = 0;
  };
  struct VoiceState {
    bool alive = false;
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<const DeviceClip> device;
    std::vector<std::uint8_t> rotated;  // a loop started mid-clip: the clip from there round to there
    bool loop = false;
    bool paused = false;
    float volume = 1;
    std::int64_t startDeviceFrame = 0;
  };
  struct Playhead {
    std::atomic<std::int64_t> bytesPlayed{0};
  };

  MixerAudioBackend(int rate, std::uint16_t format, int channels);
  [[nodiscard]] VoiceState* Find(Voice voice);
  [[nodiscard]] const VoiceState* Find(Voice voice) const;
  [[nodiscard]] static int Channel(Voice voice) { return static_cast<int>(voice) - 1; }
  std::shared_ptr<const DeviceClip> Convert(const std::shared_ptr<const AudioClip>& clip);
  void Start(Voice voice, VoiceState& state, std::int64_t deviceFrame);
  [[nodiscard]] std::int64_t DeviceFramePlayed(Voice voice, const VoiceState& state) const;
  static void CountPlayed(int channel, void* stream, int length, void* playhead);

  int mRate;
  std::uint16_t mFormat;
  int mChannels;
  int mFrameBytes;
  bool mSuspended = false;
  std::vector<VoiceState> mVoices;  // voice v is index v - 1
  std::array<Playhead, kMaxVoices> mPlayheads{};
  // One chunk header per voice, pointing into the voice's current samples.
  std::vector<std::unique_ptr<Mix_Chunk>> mChunks;
  std::unordered_map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, std::shared_ptr<const DeviceClip>>>
      mConverted;
};

}  // namespace brisko
