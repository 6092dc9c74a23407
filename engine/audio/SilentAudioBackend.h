#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace brisko {

// Plays nothing, but keeps time: a playing voice's position follows real
// (unscaled) game time, wraps when it loops and stops at the clip's end.
// Every call is recorded (the most recent ones, bounded) for tests.
class SilentAudioBackend : public AudioBackend {
 public:
  // Recording a call allocates nothing: the clip is held, its name viewed.
  struct Call {
    std::string_view op;  // "Play", "Stop", "Pause", "Resume", "SetVolume", "SetLoop", "SetPosition"
    Voice voice;
    std::shared_ptr<const AudioClip> clipRef;
    std::string_view clip;  // clipRef's name, or empty
    std::int64_t frame = 0;
    float volume = 0;
  };
  static constexpr size_t kMaxCalls = 4096;

  SilentAudioBackend();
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

  [[nodiscard]] const std::vector<Call>& calls() const { return mCalls; }
  void ClearCalls() { mCalls.clear(); }
  [[nodiscard]] float Volume(Voice voice) const;
  [[nodiscard]] size_t liveVoices() const;

 private:
  struct State {
    bool alive = false;
    std::shared_ptr<const AudioClip> clip;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float volume = 1;
    std::int64_t anchorFrame = 0;  // position at anchorTime
    double anchorTime = 0;         // unscaled seconds
  };
  [[nodiscard]] State* Find(Voice voice);
  [[nodiscard]] const State* Find(Voice voice) const;
  // Position now, and whether the clip ran out.
  [[nodiscard]] std::int64_t Now(const State& s, bool* ended) const;
  void Settle(State& s);
  void Record(const char* op, Voice voice, const State* s, std::int64_t frame = 0, float volume = 0);

  std::vector<State> mVoices;  // voice v is index v - 1
  std::vector<Call> mCalls;
};

}  // namespace brisko
