/*
 * Plays voices through OpenAL on top of the silent back end, which each override calls first and
 * which decides whether a voice is playing and at what position. Play fills a voice's record in
 * mPlaying even while there is no context, and Unlock later walks these records to start the ones
 * still running. StartSource gives a voice its OpenAL source and takes the samples from BufferOf,
 * which keeps one buffer per clip in mBuffers. A source of 0 means the voice has never sounded, so
 * the OpenAL calls on it are skipped.
 */
#include "engine/web/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace brisko {

// The order matters: OpenAL refuses to delete a buffer that is still attached to a source, and
// both deletions need the context current, so sources go first, then buffers, the context and the
// device.
OpenAlAudioBackend::~OpenAlAudioBackend() {
  for (auto& [voice, p] : mPlaying) {
    if (p.source != 0) alDeleteSources(1, &p.source);
  }
  for (auto& [clip, buffer] : mBuffers) alDeleteBuffers(1, &buffer.second);
  if (mContext != nullptr) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(mContext));
  }
  if (mDevice != nullptr) alcCloseDevice(static_cast<ALCdevice*>(mDevice));
}

bool OpenAlAudioBackend::Unlock(std::string* error) {
  if (mContext != nullptr) return true;
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device != nullptr ? alcCreateContext(device, nullptr) : nullptr;
  if (context == nullptr) {
    // mDevice is set only on success, so a device that opened without a context has to be closed
    // here; a later call then starts afresh.
    if (device != nullptr) alcCloseDevice(device);
    if (error) *error = "the browser gives no audio output";
    return false;
  }
  alcMakeContextCurrent(context);
  mDevice = device;
  mContext = context;
  // Runs after mContext is set, since StartSource returns at once without it. Paused voices are
  // left out and get their source in Resume.
  for (auto& [voice, p] : mPlaying) {
    if (IsPlaying(voice) && !p.paused) StartSource(p, Position(voice));
  }
  return true;
}

unsigned OpenAlAudioBackend::BufferOf(const AudioClip& clip) {
  if (auto it = mBuffers.find(&clip); it != mBuffers.end()) {
    // The key is the clip's address, which a new clip may reuse once the old one is freed. An
    // expired weak_ptr tells the two apart, and the stale buffer is replaced.
    if (!it->second.first.expired()) return it->second.second;
    alDeleteBuffers(1, &it->second.second);
    mBuffers.erase(it);
  }
  // 0 means no buffer: an empty clip, or one with neither one nor two channels, makes StartSource
  // return without a sound.
  if (clip.samples().empty() || (clip.channels() != 1 && clip.channels() != 2)) return 0;
  std::vector<std::int16_t> pcm(clip.samples().size());
  // Samples are clamped before scaling because a float outside the 16-bit range has no defined
  // conversion: 1.5 gives 32767, 0.5 gives 16383 and -1 gives -32767.
  std::transform(clip.samples().begin(), clip.samples().end(), pcm.begin(),
                 [](float s) { return static_cast<std::int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.sampleRate());
  // A clip no longer held by anyone frees its buffer the next time it is looked up.
  mBuffers[&clip] = {std::weak_ptr<const AudioClip>(), buffer};
  return buffer;
}

void OpenAlAudioBackend::StartSource(Playing& p, std::int64_t frame) {
  if (mContext == nullptr || !p.clip) return;
  const ALuint buffer = BufferOf(*p.clip);
  if (buffer == 0) return;
  // BufferOf stores an empty weak_ptr, which counts as expired. Only this line ties the buffer to
  // its clip; without it the next lookup would build the buffer again.
  mBuffers[p.clip.get()].first = p.clip;
  if (p.source == 0) alGenSources(1, &p.source);
  // A voice played again reuses its source, and OpenAL rejects a new AL_BUFFER on a source that is
  // playing or paused, so it is stopped first.
  alSourceStop(p.source);
  alSourcei(p.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcei(p.source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  alSourcef(p.source, AL_GAIN, p.volume);
  alSourcei(p.source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max<std::int64_t>(frame, 0)));
  alSourcePlay(p.source);
}

void OpenAlAudioBackend::DestroyVoice(Voice voice) {
  SilentAudioBackend::DestroyVoice(voice);
  if (auto it = mPlaying.find(voice); it != mPlaying.end()) {
    if (it->second.source != 0) alDeleteSources(1, &it->second.source);
    mPlaying.erase(it);
  }
}

void OpenAlAudioBackend::Play(Voice voice, std::shared_ptr<const AudioClip> clip, std::int64_t startFrame, bool loop,
                              float volume) {
  SilentAudioBackend::Play(voice, clip, startFrame, loop, volume);
  // Creates the record on the first play and keeps the source of an earlier one.
  Playing& p = mPlaying[voice];
  p.clip = std::move(clip);
  p.loop = loop;
  p.volume = volume;
  p.paused = false;
  StartSource(p, startFrame);
}

void OpenAlAudioBackend::Stop(Voice voice) {
  SilentAudioBackend::Stop(voice);
  if (auto it = mPlaying.find(voice); it != mPlaying.end() && it->second.source != 0) alSourceStop(it->second.source);
}

void OpenAlAudioBackend::Pause(Voice voice) {
  SilentAudioBackend::Pause(voice);
  if (auto it = mPlaying.find(voice); it != mPlaying.end()) {
    it->second.paused = true;
    if (it->second.source != 0) alSourcePause(it->second.source);
  }
}

void OpenAlAudioBackend::Resume(Voice voice) {
  SilentAudioBackend::Resume(voice);
  if (auto it = mPlaying.find(voice); it != mPlaying.end()) {
    it->second.paused = false;
    if (it->second.source != 0) {
      alSourcePlay(it->second.source);
    } else if (IsPlaying(voice)) {
      // Reached when the voice was paused before it ever had a source, for example across Unlock;
      // it begins at the silent clock's position.
      StartSource(it->second, Position(voice));
    }
  }
}

void OpenAlAudioBackend::SetVolume(Voice voice, float volume) {
  SilentAudioBackend::SetVolume(voice, volume);
  if (auto it = mPlaying.find(voice); it != mPlaying.end()) {
    it->second.volume = volume;
    if (it->second.source != 0) alSourcef(it->second.source, AL_GAIN, volume);
  }
}

void OpenAlAudioBackend::SetLoop(Voice voice, bool loop) {
  SilentAudioBackend::SetLoop(voice, loop);
  if (auto it = mPlaying.find(voice); it != mPlaying.end()) {
    it->second.loop = loop;
    if (it->second.source != 0) alSourcei(it->second.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  }
}

void OpenAlAudioBackend::SetPosition(Voice voice, std::int64_t frame) {
  SilentAudioBackend::SetPosition(voice, frame);
  if (auto it = mPlaying.find(voice); it != mPlaying.end() && it->second.source != 0) {
    alSourcei(it->second.source, AL_SAMPLE_OFFSET, static_cast<ALint>(std::max<std::int64_t>(frame, 0)));
  }
}

}  // namespace brisko
