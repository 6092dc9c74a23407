/*
 * Computes the game's effects and music as mono float samples, with no sound files read. Shared()
 * builds the bank on its first call and hands out that same one afterwards; Make() fills it by
 * calling a sweep generator for effects and a loop generator for music. Both generators use fixed
 * arithmetic and no random source, so a rebuilt bank sounds the same. The runner loops must be
 * made before slot 0, which points at the first of them.
 */
#include "game/common/kit/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/AudioClip.h"

namespace brisko {

namespace {

constexpr float kTwoPi = static_cast<float>(2 * std::numbers::pi);

// A short tone sweeping from `f0` to `f1` Hz with a quick attack and an
// exponential decay; `noise` mixes in a deterministic hiss.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, float f0, float f1, float decay,
                                float noise = 0, float square = 0) {
  // The count is cut to whole frames: 0.35 s at 22050 Hz is 7717.5, so 7717 samples.
  const int frames = static_cast<int>(seconds * SoundBank::kSampleRate);
  std::vector<float> samples(static_cast<size_t>(frames));
  float phase = 0;
  std::uint32_t hiss = 0x12345678u;
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / SoundBank::kSampleRate;
    const float f = f0 + (f1 - f0) * (t / seconds);
    // The phase is summed step by step because the frequency moves; sin(2 pi f t) with a changing
    // f would sweep too far.
    phase += kTwoPi * f / SoundBank::kSampleRate;
    float v = std::sin(phase);
    // Blends the sine towards its own sign, which adds harsh overtones; 0 leaves a pure sine and 1
    // gives a full square wave.
    if (square > 0) v = (1 - square) * v + square * (v >= 0 ? 1.0f : -1.0f);
    hiss = hiss * 1664525u + 1013904223u;
    // The top 24 bits of the generator fit a float exactly and are scaled to -1 up to just under
    // 1.
    const float white = static_cast<float>(hiss >> 8) / static_cast<float>(1 << 24) * 2 - 1;
    // The attack reaches full level after 1/200 s, about 110 frames, which avoids a click at the
    // start.
    const float envelope = std::min(1.0f, t * 200) * std::exp(-decay * t);
    // With `noise` and `square` within 0 to 1 the mix stays within -1 to 1, so the peak is at most
    // 0.6.
    samples[static_cast<size_t>(i)] = 0.6f * envelope * ((1 - noise) * v + noise * white);
  }
  return std::make_shared<AudioClip>(name, SoundBank::kSampleRate, 1, std::move(samples));
}

// A two-bar loop of eight beats: bass on the beat and a melody from `notes`
// (semitones above A3). Whole bars, so the loop joins cleanly. `beat` sets
// the tempo and `bassRoot` the key, so that scenes sound apart.
std::shared_ptr<AudioClip> MusicLoop(const std::string& name, const int (&notes)[8], float brightness,
                                     float beatSeconds = 0.5f, float bassRoot = 55.0f) {
  constexpr int kBeats = 8;
  const int frames = static_cast<int>(beatSeconds * kBeats * SoundBank::kSampleRate);
  std::vector<float> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / SoundBank::kSampleRate;
    // The clamp keeps a time rounded up at the very end from indexing past the eighth note.
    const int beat = std::min(kBeats - 1, static_cast<int>(t / beatSeconds));
    const float inBeat = t - static_cast<float>(beat) * beatSeconds;
    // Beats 0, 1, 4 and 5 play the root, the others a minor third above it: 55 Hz becomes about
    // 65.4.
    const float bassHz = beat % 4 < 2 ? bassRoot : bassRoot * 1.189f;
    const float bass = std::sin(kTwoPi * bassHz * t) * std::exp(-4 * inBeat);
    // Twelve semitones double the pitch: note 12 gives 440 Hz, and -2 about 196 Hz.
    const float noteHz = 220.0f * std::pow(2.0f, static_cast<float>(notes[beat]) / 12.0f);
    const float lead = (std::sin(kTwoPi * noteHz * t) + brightness * std::sin(kTwoPi * 2 * noteHz * t)) *
                       std::exp(-3 * inBeat);
    // A cheap repeatable hiss. The product must fit an int, which holds up to about 271,000
    // frames, or 12 seconds of loop.
    const float hat = (i * 7919 % 613) / 613.0f * 2 - 1;
    const float hats = inBeat > beatSeconds / 2 && inBeat < beatSeconds / 2 + 0.02f ? 0.15f * hat : 0;
    // The weights keep the sum within full scale for a brightness up to 1: 0.35 + 0.25 * 2 + 0.15
    // = 1.
    samples[static_cast<size_t>(i)] = 0.35f * bass + 0.25f * lead + hats;
  }
  return std::make_shared<AudioClip>(name, SoundBank::kSampleRate, 1, std::move(samples));
}

}  // namespace

const SoundBank& SoundBank::Shared() {
  static const SoundBank bank = Make();
  return bank;
}

SoundBank SoundBank::Make() {
  SoundBank s;
  static constexpr int kMelodies[7][8] = {
      {0, 3, 7, 10, 7, 3, 5, 7},     {0, 5, 7, 12, 10, 7, 5, 3}, {3, 7, 10, 12, 10, 7, 3, 0}, {0, 0, 7, 7, 5, 5, 3, 3},
      {12, 10, 7, 5, 7, 10, 12, 15}, {0, 2, 3, 5, 7, 5, 3, 2},   {7, 5, 3, 0, 3, 5, 7, 10},
  };
  // Only melody and brightness (0.2 to 0.8) differ. Tempo stays at the default, so each of these
  // loops lasts 4 seconds.
  for (int k = 0; k < 7; ++k) {
    s.music.push_back(MusicLoop("Music_" + std::to_string(k), kMelodies[k], 0.2f + 0.1f * static_cast<float>(k)));
  }
  // The other scenes' loops: a calm menu, a brisk marker hunt, a driving shooter.
  static constexpr int kMenuNotes[8] = {7, 12, 16, 12, 9, 12, 14, 11};
  static constexpr int kMarkerNotes[8] = {0, 7, 3, 10, 5, 12, 8, 15};
  static constexpr int kShooterNotes[8] = {12, 12, 0, 12, 10, 10, -2, 10};
  s.menuMusic = MusicLoop("Music_Menu", kMenuNotes, 0.1f, 0.6f, 49.0f);
  s.markerMusic = MusicLoop("Music_Marker", kMarkerNotes, 0.5f, 0.4f, 61.7f);
  s.shooterMusic = MusicLoop("Music_Shooter", kShooterNotes, 0.8f, 0.35f, 41.2f);
  s.slots[0] = s.music[0];
  // The numbers are seconds, start and end pitch in Hz, decay, then noise and square shares; a
  // greater decay dies away sooner.
  s.slots[1] = Tone("HitObstacle_1", 0.35f, 160, 60, 9, 0.5f);
  s.slots[2] = Tone("HitObstacle_2", 0.35f, 150, 55, 9, 0.5f);
  s.slots[3] = Tone("HitReward_1", 0.3f, 660, 1320, 8, 0, 0.3f);
  s.slots[4] = Tone("HitReward_2", 0.3f, 700, 1400, 8, 0, 0.3f);
  s.slots[5] = Tone("Jump", 0.25f, 300, 700, 10);
  s.slots[6] = Tone("Slide", 0.3f, 900, 200, 10, 0.6f);
  s.slots[7] = Tone("Button", 0.04f, 2200, 1200, 120, 0.15f, 0.3f);
  s.slots[8] = Tone("PositivePortal", 0.5f, 400, 1200, 5);
  s.slots[9] = Tone("NegativePortal", 0.5f, 1200, 300, 5);
  s.slots[10] = Tone("Coin_1", 0.15f, 1320, 1760, 20);
  s.slots[11] = Tone("Coin_2", 0.15f, 1400, 1870, 20);
  s.slots[12] = Tone("Coin_3", 0.15f, 1480, 1980, 20);
  s.slots[13] = Tone("Spin", 0.06f, 2000, 1500, 50, 0.3f);
  s.slots[14] = Tone("DailyChallenge", 0.9f, 523, 1046, 3, 0, 0.2f);
  s.slots[15] = Tone("NoGifts", 0.7f, 440, 220, 4, 0, 0.2f);
  s.slots[16] = Tone("Bomb", 0.8f, 90, 30, 4, 0.8f);
  s.slots[17] = Tone("Thud", 0.3f, 80, 40, 12, 0.3f);
  return s;
}

}  // namespace brisko
