/*
 * Keeps one process-wide voice record and lowers its volume until it is silent. Begin clears the
 * old record through End and starts a new voice, Step fades it, and both queries read the same
 * record. A voice whose generation no longer matches the backend's is forgotten, not destroyed.
 */
#include "game/common/sound/MusicTail.h"

#include <algorithm>

#include "engine/core/FreshStart.h"
#include "game/common/sound/VolumeController.h"

namespace brisko {

namespace {

struct Tail {
  AudioBackend::Voice voice = 0;
  std::uint64_t generation = 0;
  float volume = 0;
};

Tail& Current() {
  static Tail tail;
  return tail;
}

// The voice is only ours while the output it was made on is installed.
bool Live(const Tail& tail) { return tail.voice != 0 && tail.generation == AudioBackend::Generation(); }

[[maybe_unused]] const bool kTailResetForFreshStart = ResetForFreshStart(&MusicTail::End);

}  // namespace

void MusicTail::Begin(std::shared_ptr<const AudioClip> clip, std::int64_t frame, float volume) {
  // Runs before the checks, so a null clip or a zero volume still ends the previous tail.
  End();
  if (!clip || volume <= 0) return;
  Tail& tail = Current();
  AudioBackend& out = AudioBackend::Current();
  tail.voice = out.CreateVoice();
  if (tail.voice == 0) return;
  tail.generation = AudioBackend::Generation();
  tail.volume = volume;
  out.Play(tail.voice, std::move(clip), frame, true, volume);
}

void MusicTail::Step(float seconds) {
  Tail& tail = Current();
  if (!Live(tail)) {
    tail.voice = 0;
    return;
  }
  // With a fade of 0.5 s, a step of 0.1 s takes off 0.2, so a tail begun at 0.6 lasts 0.3 s.
  tail.volume = std::max(0.0f, tail.volume - seconds / VolumeController::kFadeSeconds);
  if (tail.volume <= 0) {
    End();
    return;
  }
  AudioBackend::Current().SetVolume(tail.voice, tail.volume);
}

void MusicTail::End() {
  Tail& tail = Current();
  if (Live(tail)) AudioBackend::Current().DestroyVoice(tail.voice);
  tail = Tail{};
}

bool MusicTail::sounding() { return Live(Current()); }

float MusicTail::volume() { return Live(Current()) ? Current().volume : 0; }

}  // namespace brisko
