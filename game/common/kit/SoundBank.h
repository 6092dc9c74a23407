#pragma once

#include <array>
#include <memory>
#include <vector>

namespace brisko {

class AudioClip;

// The game's sounds, synthesised once a process: one clip per
// player slot of the AudioManager (the runner and the AR games play the same
// effects), one short button click, and seamless music loops: the runner's
// (one a theme) and one for each other scene.
struct SoundBank {
  static constexpr int kSampleRate = 22050;

  // Slot 0 is the runner's first music loop; slots 1-17 the effects (7 the button click).
  std::array<std::shared_ptr<AudioClip>, 18> slots;
  // Music clips of equal tempo and length, so a change keeps the beat.
  std::vector<std::shared_ptr<AudioClip>> music;
  // The loops of the other scenes; the score screen plays the menu's.
  std::shared_ptr<AudioClip> menuMusic;
  std::shared_ptr<AudioClip> markerMusic;
  std::shared_ptr<AudioClip> shooterMusic;

  [[nodiscard]] static SoundBank Make();
  // The bank every scene plays from, made the first time one is built: the
  // clips do not change, and making them costs a scene load tens of ms.
  [[nodiscard]] static const SoundBank& Shared();
};

}  // namespace brisko
