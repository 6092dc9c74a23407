/*
 * Plays silent clips through a recording backend and checks an audio source's position, its
 * playing state and the calls it sends on. Setup installs the backend, then loads a scene holding
 * the source, and each test steps engine frames to let playback time pass. Clips run at 1000
 * samples a second, so expected positions read as milliseconds.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace brisko {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto silent = std::make_unique<SilentAudioBackend>();
    // Taken before the move hands over ownership, so tests can still read the recorded calls.
    backend = silent.get();
    AudioBackend::Install(std::move(silent));
    engine.scenes().Register(0, "a", [](Scene& s) { s.CreateObject("Music").AddComponent<AudioSource>(); });
    ASSERT_TRUE(engine.scenes().LoadNow(0));
    music = SceneManager::ActiveScene()->Find("Music")->GetComponent<AudioSource>();
  }
  void TearDown() override {
    engine.Shutdown();
    AudioBackend::Install(nullptr);
  }
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame count: 1.5 seconds gives 75 frames of 0.02, or 1500
    // samples.
    for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) engine.Frame(0.02f);
  }

  Engine engine;
  SilentAudioBackend* backend = nullptr;
  AudioSource* music = nullptr;
  std::shared_ptr<AudioClip> level0 = AudioClip::Silence("level0", 10, 1000);
  std::shared_ptr<AudioClip> level1 = AudioClip::Silence("level1", 10, 1000);
};

TEST_F(AudioSourceTest, ClipChangeKeepsThePlaybackPosition) {
  music->SetClip(level0);
  music->SetLoop(true);
  music->Play();
  Run(2);
  const std::int64_t position = music->positionSamples();
  EXPECT_EQ(position, 2000);

  // The music change: remember the position, swap the clip, restore, play.
  music->SetClip(level1);
  // Changing the clip stops playback, hence the explicit restore and second Play.
  EXPECT_FALSE(music->isPlaying());
  music->SetPositionSamples(position);
  music->Play();
  EXPECT_EQ(music->positionSamples(), 2000);
  Run(1);
  EXPECT_EQ(music->positionSamples(), 3000);
  ASSERT_FALSE(backend->calls().empty());
  EXPECT_EQ(backend->calls().back().op, "Play");
  EXPECT_EQ(backend->calls().back().clip, "level1");
  // The recorded frame is where Play began, so it stays 2000 although the position has since
  // reached 3000.
  EXPECT_EQ(backend->calls().back().frame, 2000);
}

TEST_F(AudioSourceTest, PositionFollowsRealTimeWrapsWhenLoopingAndEndsOtherwise) {
  music->SetClip(AudioClip::Silence("jingle", 1, 1000));
  music->Play();
  Time::timeScale = 0;  // a paused game still plays its sounds
  Run(0.5f);
  EXPECT_EQ(music->positionSamples(), 500);
  // 1.5 seconds in total overruns the one-second clip, so the source stops and rewinds to 0.
  Run(1);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(music->positionSamples(), 0);

  music->SetLoop(true);
  music->Play();
  Run(1.5f);
  EXPECT_TRUE(music->isPlaying());
  // From 0 again, 1500 samples wrap past the clip's 1000 to 500.
  EXPECT_EQ(music->positionSamples(), 500);
}

TEST_F(AudioSourceTest, PauseMuteAndHidingTheObject) {
  music->SetClip(level0);
  music->SetVolume(0.8f);
  music->Play();
  Run(1);
  music->Pause();
  Run(1);
  // The paused second adds nothing.
  EXPECT_EQ(music->positionSamples(), 1000);
  music->UnPause();
  Run(1);
  EXPECT_EQ(music->positionSamples(), 2000);

  music->SetMute(true);
  EXPECT_EQ(backend->calls().back().op, "SetVolume");
  EXPECT_EQ(backend->calls().back().volume, 0);
  music->SetMute(false);
  // Unmuting sends the volume set earlier again, so muting must not overwrite it.
  EXPECT_FLOAT_EQ(backend->calls().back().volume, 0.8f);

  music->gameObject().SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  music->Play();  // a hidden player does not start
  EXPECT_FALSE(music->isPlaying());
}

}  // namespace
}  // namespace brisko
