#pragma once

#include <array>
#include <memory>
#include <vector>

namespace brisko {

class AudioClip;

// The runner's sounds, synthesised when the scene is built: one clip per
// effect slot of the AudioManager and a seamless music loop.
struct RunnerSounds {
  static constexpr int kSampleRate = 22050;

  // Slot 0 is the music loop; slots 1-17 the effects.
  std::array<std::shared_ptr<AudioClip>, 18> slots;
  // Music clips of equal tempo and length, so a change keeps the beat.
  std::vector<std::shared_ptr<AudioClip>> music;

  [[nodiscard]] static RunnerSounds Make();
};

}  // namespace brisko
