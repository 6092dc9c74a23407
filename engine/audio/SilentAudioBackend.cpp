/*
 * Stands in for a sound output without making any sound: it works out where each voice would be
 * and logs the calls made on it. No voice is advanced step by step; a position is derived from an
 * anchor, a frame paired with the unscaled time at which it was current. Calls that change a
 * running voice therefore move the anchor first. Calls on an unknown voice do nothing.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace brisko {

SilentAudioBackend::SilentAudioBackend() {
  mCalls.reserve(kMaxCalls);
  mVoices.reserve(64);
}

AudioBackend::Voice SilentAudioBackend::CreateVoice() {
  // Slots of destroyed voices are used again, so numbers recur: after 1, 2 and 3 are made and 2 is
  // destroyed, the next voice is 2. Numbers are index + 1, which leaves 0 free to mean no voice.
  for (size_t i = 0; i < mVoices.size(); ++i) {
    if (!mVoices[i].alive) {
      mVoices[i] = State{};
      mVoices[i].alive = true;
      return static_cast<Voice>(i + 1);
    }
  }
  mVoices.push_back(State{});
  mVoices.back().alive = true;
  return static_cast<Voice>(mVoices.size());
}

void SilentAudioBackend::DestroyVoice(Voice voice) {
  if (State* s = Find(voice)) *s = State{};
}

SilentAudioBackend::State* SilentAudioBackend::Find(Voice voice) {
  return voice >= 1 && voice <= mVoices.size() && mVoices[voice - 1].alive ? &mVoices[voice - 1] : nullptr;
}

const SilentAudioBackend::State* SilentAudioBackend::Find(Voice voice) const {
  return voice >= 1 && voice <= mVoices.size() && mVoices[voice - 1].alive ? &mVoices[voice - 1] : nullptr;
}

// For example, anchored at frame 1000, half a second later at 44100 Hz the position is 23050. In a
// clip of 10000 frames that is 3050 when looping; otherwise the clip has ended and reads 0.
std::int64_t SilentAudioBackend::Now(const State& s, bool* ended) const {
  *ended = false;
  if (!s.clip || !s.playing || s.paused) return s.anchorFrame;
  const double elapsed = Time::unscaledTime - s.anchorTime;
  const std::int64_t pos = s.anchorFrame + std::llround(elapsed * s.clip->sampleRate());
  const std::int64_t frames = s.clip->frames();
  // An empty clip would make the modulo below divide by zero. Looping, it stays at 0 and never
  // ends; otherwise it has ended at once.
  if (frames <= 0) {
    *ended = !s.loop;
    return 0;
  }
  if (pos < frames) return pos;
  if (s.loop) return pos % frames;
  *ended = true;
  return 0;
}

// Makes the anchor "now", so later changes start from the current position.
void SilentAudioBackend::Settle(State& s) {
  bool ended = false;
  s.anchorFrame = Now(s, &ended);
  s.anchorTime = Time::unscaledTime;
  // Now only reports the end, so the playing flag can stay true after a clip has run out until a
  // call settles the voice.
  if (ended) s.playing = false;
}

void SilentAudioBackend::Record(const char* op, Voice voice, const State* s, std::int64_t frame, float volume) {
  // Dropping the older half of a full log keeps its size bounded and avoids shifting the entries
  // on every call.
  if (mCalls.size() >= kMaxCalls) mCalls.erase(mCalls.begin(), mCalls.begin() + kMaxCalls / 2);
  Call call{op, voice, s ? s->clip : nullptr, {}, frame, volume};
  if (call.clipRef) call.clip = call.clipRef->name();
  mCalls.push_back(std::move(call));
}

void SilentAudioBackend::Play(Voice voice, std::shared_ptr<const AudioClip> clip, std::int64_t startFrame, bool loop,
                              float volume) {
  State* s = Find(voice);
  if (!s) return;
  s->clip = std::move(clip);
  s->playing = s->clip != nullptr;
  s->paused = false;
  s->loop = loop;
  s->volume = volume;
  s->anchorFrame = s->clip && s->clip->frames() > 0 ? std::clamp<std::int64_t>(startFrame, 0, s->clip->frames() - 1) : 0;
  s->anchorTime = Time::unscaledTime;
  Record("Play", voice, s, s->anchorFrame, volume);
}

void SilentAudioBackend::Stop(Voice voice) {
  State* s = Find(voice);
  if (!s) return;
  s->playing = false;
  s->paused = false;
  s->anchorFrame = 0;
  Record("Stop", voice, s);
}

void SilentAudioBackend::Pause(Voice voice) {
  State* s = Find(voice);
  if (!s || !s->playing || s->paused) return;
  Settle(*s);
  // Settling may have found that the clip already ended, and then there is nothing to pause.
  s->paused = s->playing;
  Record("Pause", voice, s, s->anchorFrame);
}

void SilentAudioBackend::Resume(Voice voice) {
  State* s = Find(voice);
  if (!s || !s->paused) return;
  s->paused = false;
  // Restarting the clock leaves the pause out: paused at 10 s and resumed at 15 s, the voice goes
  // on from the frame it stopped at.
  s->anchorTime = Time::unscaledTime;
  Record("Resume", voice, s, s->anchorFrame);
}

void SilentAudioBackend::SetVolume(Voice voice, float volume) {
  State* s = Find(voice);
  if (!s) return;
  s->volume = volume;
  Record("SetVolume", voice, s, 0, volume);
}

void SilentAudioBackend::SetLoop(Voice voice, bool loop) {
  State* s = Find(voice);
  if (!s) return;
  // The time so far must be counted under the old loop setting; otherwise a loop already past its
  // first round would read as ended once looping is turned off.
  Settle(*s);
  s->loop = loop;
  Record("SetLoop", voice, s, loop ? 1 : 0);
}

std::int64_t SilentAudioBackend::Position(Voice voice) const {
  const State* s = Find(voice);
  if (!s) return 0;
  bool ended = false;
  return Now(*s, &ended);
}

void SilentAudioBackend::SetPosition(Voice voice, std::int64_t frame) {
  State* s = Find(voice);
  if (!s) return;
  // Settling also sets the anchor time to now, so the new frame counts from this moment.
  Settle(*s);
  const std::int64_t frames = s->clip ? s->clip->frames() : 0;
  s->anchorFrame = frames > 0 ? std::clamp<std::int64_t>(frame, 0, frames - 1) : 0;
  Record("SetPosition", voice, s, s->anchorFrame);
}

bool SilentAudioBackend::IsPlaying(Voice voice) const {
  const State* s = Find(voice);
  if (!s || !s->playing || s->paused) return false;
  bool ended = false;
  (void)Now(*s, &ended);
  // The stored flag alone is not enough, as a clip may have run out since the last settling.
  return !ended;
}

float SilentAudioBackend::Volume(Voice voice) const {
  const State* s = Find(voice);
  return s ? s->volume : 0.0f;
}

size_t SilentAudioBackend::liveVoices() const {
  return static_cast<size_t>(std::count_if(mVoices.begin(), mVoices.end(), [](const State& s) { return s.alive; }));
}

}  // namespace brisko
