/*
 * Plays clips on SDL_mixer channels, one per voice, with handle v on channel v - 1. Play converts
 * the clip to the device format, or takes the cached conversion, and Start points the channel's
 * chunk at those bytes and attaches a byte counter. Seeking and changing the loop setting go back
 * through Start, which resets that counter, so a position is the start frame plus what was counted
 * since. Callers speak in clip frames, while the mixer side works in device frames.
 */
#include "engine/desktop/audio/MixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace brisko {

namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// At 44100 Hz one buffer of 1024 frames lasts about 23 ms.
constexpr int kBufferFrames = 1024;

int BytesPerSample(std::uint16_t format) { return static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio device: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0) {
    if (error) *error = std::string("cannot open the sound output: ") + Mix_GetError();
    // Undoes the subsystem start above, so a failed open leaves no audio reference behind.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // The device may settle on another format than the one requested; conversions and frame sizes
  // must follow the real one.
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kMaxVoices);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(rate, format, channels));
}

// A frame is one sample for each channel: 16-bit stereo gives 2 * 2 = 4 bytes.
MixerAudioBackend::MixerAudioBackend(int rate, std::uint16_t format, int channels)
    : mRate(rate), mFormat(format), mChannels(channels), mFrameBytes(BytesPerSample(format) * channels) {
  mVoices.reserve(kMaxVoices);
  // Each header is allocated separately and kept for the backend's lifetime, because the mixer
  // holds its address while the channel plays.
  for (int i = 0; i < kMaxVoices; ++i) mChunks.push_back(std::make_unique<Mix_Chunk>());
}

MixerAudioBackend::~MixerAudioBackend() {
  // Channels read straight from memory owned by the voices and the cache, so all of them stop
  // before the members are destroyed.
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Handles start at 1; 0, a handle past the end and a destroyed voice all give nullptr, which the
// callers treat as nothing to do.
MixerAudioBackend::VoiceState* MixerAudioBackend::Find(Voice voice) {
  if (voice == 0 || voice > mVoices.size() || !mVoices[voice - 1].alive) return nullptr;
  return &mVoices[voice - 1];
}

const MixerAudioBackend::VoiceState* MixerAudioBackend::Find(Voice voice) const {
  if (voice == 0 || voice > mVoices.size() || !mVoices[voice - 1].alive) return nullptr;
  return &mVoices[voice - 1];
}

// Reuses the first dead slot before growing the list, so a destroyed voice's handle can later name
// a new voice.
AudioBackend::Voice MixerAudioBackend::CreateVoice() {
  for (size_t i = 0; i < mVoices.size(); ++i) {
    if (!mVoices[i].alive) {
      mVoices[i] = VoiceState{};
      mVoices[i].alive = true;
      return static_cast<Voice>(i + 1);
    }
  }
  if (mVoices.size() >= kMaxVoices) {
    LogWarn("sound: every mixer channel is taken; a player stays silent");
    // Find rejects 0, so later calls with this handle have no effect.
    return 0;
  }
  mVoices.emplace_back().alive = true;
  return static_cast<Voice>(mVoices.size());
}

void MixerAudioBackend::DestroyVoice(Voice voice) {
  if (VoiceState* state = Find(voice)) {
    // Halt first: resetting the state frees the rotated samples the channel may be reading.
    Mix_HaltChannel(Channel(voice));
    *state = VoiceState{};
  }
}

std::shared_ptr<const MixerAudioBackend::DeviceClip> MixerAudioBackend::Convert(
    const std::shared_ptr<const AudioClip>& clip) {
  auto& cached = mConverted[clip.get()];
  // The key is a bare address, which a new clip may reuse after the old one dies. Comparing the
  // locked weak pointer tells the two apart.
  if (cached.first.lock() == clip && cached.second) return cached.second;
  // Forget conversions of clips nobody plays any more before adding one.
  std::erase_if(mConverted,
                [&](const auto& entry) { return entry.first != clip.get() && entry.second.first.expired(); });

  auto device = std::make_shared<DeviceClip>();
  device->clipFrames = clip->frames();
  device->clipRate = clip->sampleRate();
  if (!clip->samples().empty() && clip->channels() > 0 && clip->sampleRate() > 0) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), clip->sampleRate(), mFormat,
                          static_cast<Uint8>(mChannels), mRate) < 0) {
      LogWarn("sound: cannot convert the clip " + clip->name() + ": " + SDL_GetError());
    } else {
      const size_t inBytes = clip->samples().size() * sizeof(float);
      // SDL converts in place, so the buffer must hold the largest intermediate size, len *
      // len_mult, not just the input.
      std::vector<std::uint8_t> work(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
      std::memcpy(work.data(), clip->samples().data(), inBytes);
      cvt.buf = work.data();
      cvt.len = static_cast<int>(inBytes);
      if (cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0) {
        const int outBytes = cvt.needed == 0 ? cvt.len : cvt.len_cvt;
        // Drops a trailing partial frame: with 4-byte frames, 4099 bytes become 4096.
        work.resize(static_cast<size_t>(outBytes) / static_cast<size_t>(mFrameBytes) * static_cast<size_t>(mFrameBytes));
        device->bytes = std::move(work);
      } else {
        LogWarn("sound: cannot convert the clip " + clip->name() + ": " + SDL_GetError());
      }
    }
  } else if (!clip->assetFile().empty()) {
    // Mix_LoadWAV already delivers the device format, so the bytes are only copied out before the
    // chunk is freed.
    if (Mix_Chunk* loaded = Mix_LoadWAV(clip->assetFile().c_str())) {
      device->bytes.assign(loaded->abuf, loaded->abuf + loaded->alen);
      Mix_FreeChunk(loaded);
    } else {
      LogWarn("sound: cannot read " + clip->assetFile() + ": " + Mix_GetError());
    }
  }
  // A failed conversion leaves zero frames, which Start treats as silence. It is cached as well,
  // so replaying the same clip does not repeat the attempt.
  device->frames = static_cast<std::int64_t>(device->bytes.size()) / mFrameBytes;
  cached = {clip, device};
  return device;
}

// Runs on the audio thread while the game thread reads the count, hence the atomic. Relaxed order
// is enough because no other data is published through it.
void MixerAudioBackend::CountPlayed(int /*channel*/, void* /*stream*/, int length, void* playhead) {
  static_cast<Playhead*>(playhead)->bytesPlayed.fetch_add(length, std::memory_order_relaxed);
}

// Restarts the voice's channel at a device frame, using the loop, volume and pause settings
// already in the state. The halt comes first because the steps after it replace the samples and
// the counter the channel uses.
void MixerAudioBackend::Start(Voice voice, VoiceState& state, std::int64_t deviceFrame) {
  const int channel = Channel(voice);
  Mix_HaltChannel(channel);  // also drops the channel's old counting effect
  mPlayheads[static_cast<size_t>(channel)].bytesPlayed.store(0);
  state.rotated.clear();
  const DeviceClip& device = *state.device;
  if (device.frames <= 0) return;
  deviceFrame = std::clamp<std::int64_t>(deviceFrame, 0, device.frames - 1);
  state.startDeviceFrame = deviceFrame;

  const std::uint8_t* data = device.bytes.data();
  size_t bytes = device.bytes.size();
  const size_t offset = static_cast<size_t>(deviceFrame) * static_cast<size_t>(mFrameBytes);
  if (state.loop && offset > 0) {
    // A loop that starts mid-clip: play the clip rotated so that every pass
    // runs from the start position round to it again, without a gap.
    state.rotated.reserve(bytes);
    // With 10 frames and a start at 4, the buffer holds frames 4 to 9, then 0 to 3.
    state.rotated.insert(state.rotated.end(), data + offset, data + bytes);
    state.rotated.insert(state.rotated.end(), data, data + offset);
    data = state.rotated.data();
  } else {
    data += offset;
    bytes -= offset;
  }
  Mix_Chunk& chunk = *mChunks[static_cast<size_t>(channel)];
  // Marks the samples as not owned by the chunk; they belong to the device clip or to the rotated
  // buffer.
  chunk.allocated = 0;
  chunk.abuf = const_cast<Uint8*>(data);
  chunk.alen = static_cast<Uint32>(bytes);
  chunk.volume = MIX_MAX_VOLUME;
  Mix_Volume(channel, static_cast<int>(std::clamp(state.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  if (Mix_PlayChannel(channel, &chunk, state.loop ? -1 : 0) < 0) {
    LogWarn(std::string("sound: cannot play: ") + Mix_GetError());
    return;
  }
  Mix_RegisterEffect(channel, &MixerAudioBackend::CountPlayed, nullptr, &mPlayheads[static_cast<size_t>(channel)]);
  // A voice started or moved while paused, or while the app is suspended, is held at its new
  // position.
  if (state.paused || mSuspended) Mix_Pause(channel);
}

void MixerAudioBackend::Play(Voice voice, std::shared_ptr<const AudioClip> clip, std::int64_t startFrame, bool loop,
                             float volume) {
  VoiceState* state = Find(voice);
  if (state == nullptr) return;
  if (!clip) {
    Stop(voice);
    return;
  }
  state->device = Convert(clip);
  // Holding the clip also keeps its cache entry from expiring while the voice refers to it.
  state->clip = std::move(clip);
  state->loop = loop;
  state->volume = volume;
  state->paused = false;
  const DeviceClip& device = *state->device;
  // Scales clip frames to device frames: frame 11025 of a 22050-frame clip that became 44100
  // device frames starts at 22050.
  const std::int64_t deviceFrame = device.clipFrames > 0 ? startFrame * device.frames / device.clipFrames : 0;
  Start(voice, *state, deviceFrame);
}

void MixerAudioBackend::Stop(Voice voice) {
  if (VoiceState* state = Find(voice)) {
    Mix_HaltChannel(Channel(voice));
    state->paused = false;
    state->startDeviceFrame = 0;
    mPlayheads[static_cast<size_t>(Channel(voice))].bytesPlayed.store(0);
  }
}

void MixerAudioBackend::Pause(Voice voice) {
  if (VoiceState* state = Find(voice)) {
    state->paused = true;
    Mix_Pause(Channel(voice));
  }
}

void MixerAudioBackend::Resume(Voice voice) {
  if (VoiceState* state = Find(voice)) {
    state->paused = false;
    // During suspension only the flag changes; SetSuspended(false) then starts the channel again.
    if (!mSuspended) Mix_Resume(Channel(voice));
  }
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
  if (VoiceState* state = Find(voice)) {
    state->volume = volume;
    // Maps 0..1 to the mixer's 0..128 with rounding, so 0.5 gives 64.
    Mix_Volume(Channel(voice), static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  }
}

void MixerAudioBackend::SetLoop(Voice voice, bool loop) {
  VoiceState* state = Find(voice);
  if (state == nullptr || state->loop == loop) return;
  // The mixer fixes a channel's loop count when it starts, so a playing voice
  // restarts from where it is with the new setting.
  const bool sounding = Mix_Playing(Channel(voice)) != 0;
  // Read before the loop flag changes, since the flag decides whether the count wraps or stops at
  // the end.
  const std::int64_t at = DeviceFramePlayed(voice, *state);
  state->loop = loop;
  if (sounding && state->device) Start(voice, *state, at);
}

std::int64_t MixerAudioBackend::DeviceFramePlayed(Voice voice, const VoiceState& state) const {
  if (!state.device || state.device->frames <= 0) return 0;
  const std::int64_t played =
      mPlayheads[static_cast<size_t>(Channel(voice))].bytesPlayed.load(std::memory_order_relaxed) / mFrameBytes;
  const std::int64_t frame = state.startDeviceFrame + played;
  // A start at 90 in a 100-frame loop with 25 frames played gives 115 % 100 = 15.
  if (state.loop) return frame % state.device->frames;
  return std::min(frame, state.device->frames);
}

std::int64_t MixerAudioBackend::Position(Voice voice) const {
  const VoiceState* state = Find(voice);
  // Mix_Playing also counts paused channels, so a paused voice still reports its position.
  if (state == nullptr || !state->device || Mix_Playing(Channel(voice)) == 0) return 0;
  const DeviceClip& device = *state->device;
  if (device.frames <= 0) return 0;
  return DeviceFramePlayed(voice, *state) * device.clipFrames / device.frames;
}

void MixerAudioBackend::SetPosition(Voice voice, std::int64_t frame) {
  VoiceState* state = Find(voice);
  if (state == nullptr || !state->device || Mix_Playing(Channel(voice)) == 0) return;
  const DeviceClip& device = *state->device;
  if (device.clipFrames <= 0) return;
  // Start clamps the target into the clip, so a negative frame becomes 0 and one past the end
  // becomes the last frame.
  Start(voice, *state, frame * device.frames / device.clipFrames);
}

// Suspension is not considered here: a voice held only by the app going to the background still
// counts as playing.
bool MixerAudioBackend::IsPlaying(Voice voice) const {
  const VoiceState* state = Find(voice);
  return state != nullptr && !state->paused && Mix_Playing(Channel(voice)) != 0;
}

void MixerAudioBackend::SetSuspended(bool suspended) {
  if (suspended == mSuspended) return;
  mSuspended = suspended;
  for (size_t i = 0; i < mVoices.size(); ++i) {
    // Voices paused by the game are skipped both ways, so returning to the foreground does not
    // wake them.
    if (!mVoices[i].alive || mVoices[i].paused) continue;
    const int channel = static_cast<int>(i);
    if (suspended) {
      Mix_Pause(channel);
    } else {
      Mix_Resume(channel);
    }
  }
}

}  // namespace brisko
