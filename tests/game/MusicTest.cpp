// Each scene's music as a player hears it: SDL's disk audio driver writes
// what the mixer plays to a file, and the scene's own loop is found in that
// recording by correlation, against every other loop the game has.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/desktop/audio/MixerAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "tests/support/TempFolder.h"

namespace brisko {
namespace {

// The loops are compared at a quarter of the bank's rate: enough for their
// bass and melody, and a search over every offset stays quick.
constexpr int kDecimate = 4;
constexpr double kFrameSeconds = 1.0 / 60;

std::vector<float> Decimated(const std::vector<float>& samples, int factor) {
  std::vector<float> out(samples.size() / static_cast<size_t>(factor));
  for (size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (int k = 0; k < factor; ++k) sum += samples[i * static_cast<size_t>(factor) + static_cast<size_t>(k)];
    out[i] = sum / static_cast<float>(factor);
  }
  return out;
}

// The best normalised correlation of `heard` with `loop` at any offset
// into the loop (played round): near 1 when the loop is what sounds.
double LoopMatch(const std::vector<float>& heard, const std::vector<float>& loop) {
  double heardEnergy = 0;
  for (float v : heard) heardEnergy += static_cast<double>(v) * v;
  if (heardEnergy <= 1e-9 || loop.empty()) return 0;
  std::vector<float> twice(loop);
  twice.insert(twice.end(), loop.begin(), loop.end());
  while (twice.size() < loop.size() + heard.size()) twice.insert(twice.end(), loop.begin(), loop.end());
  double best = 0;
  for (size_t lag = 0; lag < loop.size(); ++lag) {
    float dot = 0, energy = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
      const float y = twice[lag + i];
      dot += heard[i] * y;
      energy += y * y;
    }
    if (energy > 0) best = std::max(best, dot / std::sqrt(heardEnergy * energy));
  }
  return best;
}

// What the sound output played, and when each frame of game time began on
// the wall clock, so that stretches are taken by game time: on a loaded
// machine the frames fall behind the real time the output keeps.
struct Recording {
  int rate = 0;
  std::vector<float> mono;        // at `rate`
  std::vector<double> frameWall;  // seconds from the device's opening to each frame's start, and the last's end
  double closedAt = 0;            // seconds from the device's opening to its closing

  // The sample heard at game time `t`, scaled to the recording's length so
  // that the output's own pace is what counts.
  [[nodiscard]] size_t At(double t) const {
    if (frameWall.empty() || closedAt <= 0) return 0;
    const auto frame =
        std::min(frameWall.size() - 1, static_cast<size_t>(std::lround(std::max(t, 0.0) / kFrameSeconds)));
    return std::min(mono.size(), static_cast<size_t>(frameWall[frame] / closedAt * static_cast<double>(mono.size())));
  }
  // The stretch between two moments of game time, at the loops' compared rate.
  [[nodiscard]] std::vector<float> Between(double from, double to) const {
    const int factor = rate / (SoundBank::kSampleRate / kDecimate);
    return Decimated(std::vector<float>(mono.begin() + static_cast<std::ptrdiff_t>(At(from)),
                                        mono.begin() + static_cast<std::ptrdiff_t>(std::max(At(from), At(to)))),
                     factor);
  }
  [[nodiscard]] double Rms(double from, double to) const {
    const size_t a = At(from), b = std::max(At(from), At(to));
    double sum = 0;
    for (size_t k = a; k < b; ++k) sum += static_cast<double>(mono[k]) * mono[k];
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
  }
};

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogQuiet(true);
    InstallGamePrefs(nullptr);
    ScoreManager::isReview = true;
  }
  void TearDown() override {
    ScoreManager::isReview = false;
    ScoreManager::MUSIC_OFF = false;
  }

  // Plays `scene` for `seconds` of game time at the pace of real time at most,
  // calling `during` each frame with the time played, and returns what the
  // sound output played.
  Recording Record(SceneIndex scene, double seconds, const std::function<void(double)>& during = {}) {
    const std::string file = mFolder / ("scene" + std::to_string(++mRecordings) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    std::string error;
    auto mixer = MixerAudioBackend::Open(&error);
    if (mixer == nullptr) {
      ADD_FAILURE() << error;
      return {};
    }
    const int rate = mixer->deviceRate();
    const auto opened = std::chrono::steady_clock::now();
    const auto since = [&opened] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
    };
    std::vector<double> frameWall;
    AudioBackend::Install(std::move(mixer));
    {
      Engine engine;
      GameSettings settings;
      RegisterGameScenes(engine.scenes(), settings);
      EXPECT_TRUE(engine.scenes().LoadNow(ToInt(scene)));
      for (int frame = 0; frame * kFrameSeconds < seconds; ++frame) {
        // Each frame lasts at least its time: after a slow one (a scene
        // build) the next do not rush to catch up, so game time never
        // passes quicker than the output plays.
        const auto began = std::chrono::steady_clock::now();
        frameWall.push_back(since());
        if (during) during(frame * kFrameSeconds);
        engine.Frame(static_cast<float>(kFrameSeconds));
        std::this_thread::sleep_until(began + std::chrono::duration<double>(kFrameSeconds));
      }
      frameWall.push_back(since());
      engine.Shutdown();
    }
    AudioBackend::Install(nullptr);  // closes the device, and the file with it
    const double closedAt = since();

    // The device plays signed 16-bit stereo; both channels carry the same mono music.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording heard;
    heard.rate = rate;
    heard.frameWall = std::move(frameWall);
    heard.closedAt = closedAt;
    const size_t frames = bytes.size() / 4;
    heard.mono.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
      std::int16_t left = 0, right = 0;
      std::memcpy(&left, &bytes[i * 4], 2);
      std::memcpy(&right, &bytes[i * 4 + 2], 2);
      heard.mono[i] = (static_cast<float>(left) + static_cast<float>(right)) / 65536.0f;
    }
    EXPECT_GE(static_cast<double>(frames), 0.8 * seconds * rate) << "the output played for as long as the scene";
    return heard;
  }

  AudioManager& SoundPlayer() {
    return *SceneManager::ActiveScene()->Find("AudioManager")->GetComponent<AudioManager>();
  }

  testing::TempFolder mFolder{"brisko-music"};
  int mRecordings = 0;
};

struct NamedLoop {
  const char* name;
  std::shared_ptr<AudioClip> clip;
};

std::vector<NamedLoop> EveryLoop() {
  const SoundBank& bank = SoundBank::Shared();
  return {
      {"menu", bank.menuMusic}, {"runner", bank.music[0]}, {"marker", bank.markerMusic}, {"shooter", bank.shooterMusic}};
}

TEST_F(MusicTest, EachScenePlaysItsOwnLoop) {
  struct Case {
    SceneIndex scene;
    const char* loop;
  };
  const Case cases[] = {{SceneIndex::kMainMenu, "menu"},
                        {SceneIndex::kRunner, "runner"},
                        {SceneIndex::kScoreScreen, "menu"},
                        {SceneIndex::kArMarkerGame, "marker"},
                        {SceneIndex::kArShooter, "shooter"}};
  const std::vector<NamedLoop> loops = EveryLoop();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loop);
    // Past the half-second fade-in, the last second heard.
    const std::vector<float> heard = Record(c.scene, 2.0).Between(1.0, 2.0);
    double own = 0, other = 0;
    for (const NamedLoop& loop : loops) {
      const double match = LoopMatch(heard, Decimated(loop.clip->samples(), kDecimate));
      double& kept = std::string(loop.name) == c.loop ? own : other;
      kept = std::max(kept, match);
    }
    EXPECT_GT(own, 0.8) << "the scene's own loop is what sounds";
    EXPECT_LT(other, own - 0.3) << "and no other loop fits as well";
  }
}

TEST_F(MusicTest, MusicSwitchedOffOrPausedIsSilentAndComesBackWhenSwitchedOn) {
  const auto runnerLoop = Decimated(SoundBank::Shared().music[0]->samples(), kDecimate);

  // Off before the scene: the stored setting holds from its first frame.
  SetPref(GamePrefs(), prefs::kMusicOff, 1);
  ScoreManager::MUSIC_OFF = true;
  const Recording off = Record(SceneIndex::kRunner, 1.5);
  EXPECT_LT(LoopMatch(off.Between(0.5, 1.5), runnerLoop), 0.3) << "no music while switched off";
  SetPref(GamePrefs(), prefs::kMusicOff, 0);
  ScoreManager::MUSIC_OFF = false;

  // Switched on at 0.2 s, the game clock stopped (the pause panel) at 1.8 s.
  const Recording live = Record(SceneIndex::kRunner, 3.0, [&](double t) {
    if (t == 0) SoundPlayer().BG_turnOn(false);
    if (std::abs(t - 0.2) < kFrameSeconds / 2) SoundPlayer().BG_turnOn(true);
    if (std::abs(t - 1.8) < kFrameSeconds / 2) Time::timeScale = 0;
  });
  Time::timeScale = 1;
  EXPECT_GT(LoopMatch(live.Between(0.9, 1.7), runnerLoop), 0.8) << "the music came in when switched on";
  EXPECT_LT(live.Rms(2.0, 3.0), 0.002) << "the music holds while the game clock stands";
}

TEST_F(MusicTest, AtASceneChangeTheMusicLeftFadesOutUnderTheNextScenesMusic) {
  const auto runnerLoop = Decimated(SoundBank::Shared().music[0]->samples(), kDecimate);
  // The menu for 1.5 s, then the runner for 1 s.
  const Recording heard = Record(SceneIndex::kMainMenu, 2.5, [](double t) {
    if (std::abs(t - 1.5) < kFrameSeconds / 2) SceneManager::LoadScene(ToInt(SceneIndex::kRunner));
  });
  EXPECT_GT(LoopMatch(heard.Between(2.1, 2.5), runnerLoop), 0.8) << "the runner's music is in by the end";
  // Cut off, the menu's music would leave silence while the runner builds and
  // its own music starts from nothing; faded, every moment around the change sounds.
  double quietest = 1;
  for (double t = 1.3; t < 2.0; t += 0.02) quietest = std::min(quietest, heard.Rms(t, t + 0.02));
  EXPECT_GT(quietest, 0.01) << "the music stopped at the scene change";
}

}  // namespace
}  // namespace brisko
