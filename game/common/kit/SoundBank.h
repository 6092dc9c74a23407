#pragma once

#include <array>
#include <memory>
#include <vector>

namespace brisko {

class AudioClip;

// The game's sounds, synthesised once a process: one clip per
// player slot of the AudioManager (the runner and the AR games play the same
// effects) and seamless music loops.
struct SoundBank {
  static constexpr int kSampleRate = 22050;

  // Slot 0 is the music loop; slots 1-17 the effects.
  std::array<std::shared_ptr<AudioClip>, 18> slots;
  // Music clips of equal tempo and length, so a change keeps the beat.
  std::vector<std::shared_ptr<AudioClip>> music;

  [[nodiscard]] static SoundBank Make();
  // The bank every scene plays from, made the first time one is built: the
  // clips do not change, and making them costs a scene load tens of ms.
  [[nodiscard]] static const SoundBank& Shared();
};

}  // namespace brisko
