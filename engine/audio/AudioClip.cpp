/*
 * Builds sound clips either from samples in memory or as a reference to an asset file with a
 * stated length; both ways force the sample rate and channel count to at least 1, so later
 * divisions by them are valid.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace brisko {

// The length is taken before the samples are moved away, which relies on mFrames being declared
// ahead of mSamples. A partial last frame is not counted: 5 samples in 2 channels make 2 frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : mName(std::move(name)),
      mSampleRate(std::max(sampleRate, 1)),
      mChannels(std::max(channels, 1)),
      mFrames(static_cast<std::int64_t>(samples.size()) / std::max(channels, 1)),
      mSamples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, std::string assetFile, int sampleRate, int channels, std::int64_t frames)
    : mName(std::move(name)),
      mAssetFile(std::move(assetFile)),
      mSampleRate(std::max(sampleRate, 1)),
      mChannels(std::max(channels, 1)),
      mFrames(std::max<std::int64_t>(frames, 0)) {}

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                                                std::span<const std::int16_t> samples) {
  std::vector<float> converted(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  std::transform(samples.begin(), samples.end(), converted.begin(),
                 [](std::int16_t s) { return static_cast<float>(s) / 32768.0f; });
  return std::make_shared<AudioClip>(std::move(name), sampleRate, channels, std::move(converted));
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds, int sampleRate, int channels) {
  const auto frames = static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(sampleRate)));
  return std::make_shared<AudioClip>(std::move(name), sampleRate, channels,
                                     std::vector<float>(frames * static_cast<size_t>(std::max(channels, 1)), 0.0f));
}

}  // namespace brisko
