#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brisko {

// Sound data shared by players: interleaved float samples in -1..1, or a file
// in the asset folder for a back end to decode. `frames` is the length in
// sample frames (one sample per channel).
class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  // A clip to be read from a file by the back end; its length must be given
  // so playback positions make sense without decoding.
  AudioClip(std::string name, std::string assetFile, int sampleRate, int channels, std::int64_t frames);

  [[nodiscard]] static std::shared_ptr<AudioClip> FromInt16(std::string name, int sampleRate, int channels,
                                                            std::span<const std::int16_t> samples);
  // Silence of the given length, for tests and placeholders.
  [[nodiscard]] static std::shared_ptr<AudioClip> Silence(std::string name, float seconds, int sampleRate = 44100,
                                                          int channels = 1);

  [[nodiscard]] const std::string& name() const { return mName; }
  [[nodiscard]] const std::string& assetFile() const { return mAssetFile; }
  [[nodiscard]] int sampleRate() const { return mSampleRate; }
  [[nodiscard]] int channels() const { return mChannels; }
  [[nodiscard]] std::int64_t frames() const { return mFrames; }
  [[nodiscard]] float length() const { return mSampleRate > 0 ? static_cast<float>(mFrames) / mSampleRate : 0.f; }
  [[nodiscard]] const std::vector<float>& samples() const { return mSamples; }

 private:
  std::string mName;
  std::string mAssetFile;
  int mSampleRate;
  int mChannels;
  std::int64_t mFrames;
  std::vector<float> mSamples;
};

}  // namespace brisko
