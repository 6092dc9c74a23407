// The mixer back end's own clock: positions come from what SDL_mixer played
// (SDL's dummy audio driver in CI), and a clip change keeps the position.
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/desktop/audio/MixerAudioBackend.h"
#include "engine/log/Log.h"

namespace brisko {
namespace {

// A tone of `seconds` at `rate`, so clips of different rates can be compared.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, int rate, float hz) {
  const auto frames = static_cast<size_t>(seconds * static_cast<float>(rate));
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) samples[i] = 0.2f * std::sin(6.2831853f * hz * static_cast<float>(i) / rate);
  return std::make_shared<AudioClip>(name, rate, 1, std::move(samples));
}

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Polls until `done` holds, for at most five seconds (a loaded machine's audio thread runs late).
template <class Fn>
bool Eventually(Fn done) {
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    Wait(0.01);
  }
  return done();
}

class AudioPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    std::string error;
    mAudio = MixerAudioBackend::Open(&error);
    ASSERT_NE(mAudio, nullptr) << error;
  }
  std::unique_ptr<MixerAudioBackend> mAudio;
};

TEST_F(AudioPositionTest, PositionAdvancesWithPlaybackAndStopsAtTheEnd) {
  const auto clip = Tone("short", 0.3f, 44100, 440);
  const auto voice = mAudio->CreateVoice();
  mAudio->Play(voice, clip, 0, false, 1);
  EXPECT_TRUE(mAudio->IsPlaying(voice));
  ASSERT_TRUE(Eventually([&] { return mAudio->Position(voice) > 0; }));
  EXPECT_LT(mAudio->Position(voice), clip->frames());
  // A clip that ran out reads as stopped at 0.
  ASSERT_TRUE(Eventually([&] { return !mAudio->IsPlaying(voice); }));
  EXPECT_EQ(mAudio->Position(voice), 0);
}

TEST_F(AudioPositionTest, ClipChangeKeepsThePosition) {
  // The music player's clip change: read the position, change the clip,
  // put the position back, play. Clips of another sample rate too.
  for (const int newRate : {44100, 22050}) {
    SCOPED_TRACE(newRate);
    const auto first = Tone("level0", 4, 44100, 220);
    const auto second = Tone("level1", 4, newRate, 330);
    const auto voice = mAudio->CreateVoice();
    mAudio->Play(voice, first, 0, true, 1);
    ASSERT_TRUE(Eventually([&] { return mAudio->Position(voice) > first->sampleRate() / 5; }));
    const double before = static_cast<double>(mAudio->Position(voice)) / first->sampleRate();
    ASSERT_GT(before, 0.1);
    const auto frame = static_cast<std::int64_t>(before * second->sampleRate());
    mAudio->Play(voice, second, frame, true, 1);
    const double after = static_cast<double>(mAudio->Position(voice)) / second->sampleRate();
    // The same place in seconds, give or take one mixer buffer.
    EXPECT_NEAR(after, before, 0.05);
    // And plays on from there.
    EXPECT_TRUE(
        Eventually([&] { return static_cast<double>(mAudio->Position(voice)) / second->sampleRate() > before + 0.05; }));
    mAudio->DestroyVoice(voice);
  }
}

TEST_F(AudioPositionTest, LoopStartedMidClipWrapsAround) {
  const auto clip = Tone("loop", 0.5f, 44100, 440);
  const auto voice = mAudio->CreateVoice();
  mAudio->Play(voice, clip, clip->frames() * 3 / 4, true, 1);
  // Past the end once, it comes round to the start and goes on.
  EXPECT_TRUE(Eventually([&] { return mAudio->Position(voice) < clip->frames() / 2; }));
  EXPECT_TRUE(mAudio->IsPlaying(voice));
}

TEST_F(AudioPositionTest, PausedAndSuspendedVoicesHoldTheirPlace) {
  const auto clip = Tone("music", 3, 44100, 220);
  const auto voice = mAudio->CreateVoice();
  mAudio->Play(voice, clip, 0, true, 1);
  ASSERT_TRUE(Eventually([&] { return mAudio->Position(voice) > 0; }));
  mAudio->Pause(voice);
  const std::int64_t held = mAudio->Position(voice);
  Wait(0.2);
  EXPECT_NEAR(mAudio->Position(voice), held, 2048);
  EXPECT_FALSE(mAudio->IsPlaying(voice));
  // Coming back from the background must not resume what the game paused.
  mAudio->SetSuspended(true);
  mAudio->SetSuspended(false);
  Wait(0.1);
  EXPECT_NEAR(mAudio->Position(voice), held, 2048);
  mAudio->Resume(voice);
  EXPECT_TRUE(Eventually([&] { return mAudio->Position(voice) > held + 2048; }));
}

TEST_F(AudioPositionTest, EachVoiceIsItsOwnChannel) {
  // Eighteen players, all sounding at once, none cutting another off.
  const auto clip = Tone("hit", 1, 44100, 660);
  std::vector<AudioBackend::Voice> voices;
  for (int i = 0; i < 18; ++i) {
    voices.push_back(mAudio->CreateVoice());
    mAudio->Play(voices.back(), clip, 0, false, 0.5f);
  }
  Wait(0.05);
  for (const auto v : voices) EXPECT_TRUE(mAudio->IsPlaying(v)) << v;
  mAudio->Stop(voices[3]);
  EXPECT_FALSE(mAudio->IsPlaying(voices[3]));
  EXPECT_EQ(mAudio->Position(voices[3]), 0);
  EXPECT_TRUE(mAudio->IsPlaying(voices[4]));
}

}  // namespace
}  // namespace brisko
