/*
 * Checks the looks and the sound of the runner scene on the components found by object name in the
 * loaded scene. The theme tests call TextureAnimator and read the result from the static
 * RenderSettings, while the sound tests call AudioManager and read the sources in audio_SourceAry,
 * where slot 0 is the music. Fades and theme changes advance with the fixed steps, 0.02 s each, so
 * the step counts between calls and expectations matter.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "RunnerSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/sound/VolumeController.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/controls/CameraFog.h"
#include "game/runner/controls/TextureAnimator.h"

namespace brisko {
namespace {

class ThemesAndAudioTest : public RunnerSceneFixture {
 protected:
  TextureAnimator& look() { return *scene().Find("TextureAnimator")->GetComponent<TextureAnimator>(); }
  AudioManager& audio() { return *scene().Find("AudioManager")->GetComponent<AudioManager>(); }
  // The fade controller sits on the same scene object as AudioManager, so both are looked up
  // there.
  VolumeController& fade() { return *scene().Find("AudioManager")->GetComponent<VolumeController>(); }
};

TEST_F(ThemesAndAudioTest, MistChangeSwapsTheSkyAtItsMiddleAndDimsOnlyTheFirstSevenSkies) {
  TextureAnimator& t = look();
  t.SetChangeMist(7);
  // The change is followed over 50 steps: after 24 the old sky is still up, step 25 swaps it, and
  // 25 more bring the tint back to its base.
  Step(24);
  EXPECT_NE(RenderSettings::skybox, t.SkyBox[7]);
  const Color dimmed = t.SkyBox[0]->GetColor("_Tint");
  EXPECT_LT(dimmed.r, 0.1f) << "tint falls towards 0 at the middle";
  Step(1);
  EXPECT_EQ(RenderSettings::skybox, t.SkyBox[7]);
  EXPECT_FLOAT_EQ(t.CamFog->StartDistance, 35);
  EXPECT_FALSE(t.CityBoard->activeSelf());
  EXPECT_TRUE(t.VillageBoard->activeSelf());
  EXPECT_EQ(t.SkyBox[7]->GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 1})) << "the eighth sky is never tinted";
  Step(25);
  EXPECT_EQ(t.SkyBox[3]->GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 1})) << "back to the base tint";
}

TEST_F(ThemesAndAudioTest, EachThemeLightsTheRunnersWorldFromAboveAndNightsAreDim) {
  TextureAnimator& t = look();
  const auto brightness = [](Color c) { return c.r + c.g + c.b; };
  // The night value starts high so that the first night replaces it: six colour channels of at
  // most 1 add up to no more than 6.
  float dayest = 0, nightest = 10;
  for (int theme = 0; theme < TextureAnimator::kThemeCount; ++theme) {
    SCOPED_TRACE(theme);
    t.SetSkyBox(theme);
    // The runner's world stands on its x-y plane with up along -z.
    EXPECT_EQ(RenderSettings::up, Vector3(0, 0, -1));
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.3 lets the
    // sun lean about 72 degrees from straight up.
    EXPECT_GT(glm::dot(glm::normalize(RenderSettings::sun.direction), RenderSettings::up), 0.3f) << "a sun below";
    EXPECT_GT(RenderSettings::fog.haze, 0);
    const float light = brightness(RenderSettings::sun.color) + brightness(RenderSettings::ambientLight);
    if (theme == 2 || theme == 4) nightest = std::min(nightest, light);
    if (theme == 0) dayest = light;
  }
  EXPECT_LT(nightest, dayest * 0.6f);

  // A change of theme relights the world at its middle, with the sky.
  t.SetSkyBox(0);
  // Taken as a copy, because the change overwrites the static sun that it is compared with.
  const DirectionalLight day = RenderSettings::sun;
  t.SetChangeMist(2);
  Step(24);
  EXPECT_EQ(RenderSettings::sun, day);
  Step(1);
  EXPECT_NE(RenderSettings::sun, day);
}

TEST_F(ThemesAndAudioTest, ResetShowsExactlyWingsSixToEleven) {
  TextureAnimator& t = look();
  // With all wings shown first, a scale of 0 afterwards can only come from Reset.
  for (Transform* wing : t.WingAry) wing->SetLocalScale({1, 1, 1});
  t.Reset();
  for (int w = 0; w < TextureAnimator::kWingCount; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(t.WingAry[static_cast<size_t>(w)]->localScale().x, (w >= 6 && w <= 11) ? 1.0f : 0.0f);
  }
}

TEST_F(ThemesAndAudioTest, PauseFadeStopsTheClockAndReplayNeedsItRestarted) {
  StartRun();
  look().CallPause();
  Step(10);
  EXPECT_EQ(Time::timeScale, 0);
  // Resuming has to set the time scale at once, as no step runs before the check.
  look().CallRepaly();
  EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(ThemesAndAudioTest, EffectsAlternateBetweenTheirSlots) {
  AudioManager& a = audio();
  auto playing = [&](int slot) { return a.audio_SourceAry[static_cast<size_t>(slot)]->isPlaying(); };
  a.PlayHitObstacle();
  EXPECT_TRUE(playing(1));
  EXPECT_FALSE(playing(2));
  a.PlayHitObstacle();
  EXPECT_TRUE(playing(2));
  // Slot 1 may still be sounding from the first hit, so it is stopped to make sure the third hit
  // is what starts it.
  a.audio_SourceAry[1]->Stop();
  a.PlayHitObstacle();
  EXPECT_TRUE(playing(1)) << "the third hit is back on slot 1";

  for (int slot : {10, 11, 12}) a.audio_SourceAry[static_cast<size_t>(slot)]->Stop();
  a.Coin_Hit();
  a.Coin_Hit();
  a.Coin_Hit();
  EXPECT_TRUE(playing(10) && playing(11) && playing(12));

  a.SFX_turnOn(false);
  EXPECT_TRUE(ScoreManager::SFX_OFF);
  a.audio_SourceAry[13]->Stop();
  a.Spin_Hit();
  EXPECT_FALSE(playing(13)) << "effects are silent while switched off";
  // The switch is a static flag in ScoreManager, so it is put back before another test runs.
  a.SFX_turnOn(true);
}

TEST_F(ThemesAndAudioTest, MusicFadeReversedMidwayKeepsItsTimer) {
  AudioSource& music = *audio().audio_SourceAry[0];
  Step(40);  // the fade-in that started with the scene is over
  EXPECT_FLOAT_EQ(music.volume(), 1);
  audio().BG_turnOn(false);
  Step(5);  // 0.1 s into the fade-out
  EXPECT_GT(music.volume(), 0.5f);
  audio().BG_turnOn(true);  // reversed: the same fade, from the same time
  EXPECT_TRUE(fade().fadingIn());
  // The timer goes on from 0.1 s, so these five steps bring the fade-in to 0.2 s, part of the way
  // up. The 20 steps after them bring it to 0.6 s, where it must be over.
  Step(5);
  EXPECT_GT(music.volume(), 0.2f);
  EXPECT_LT(music.volume(), 0.8f);
  Step(20);
  EXPECT_FLOAT_EQ(music.volume(), 1);
  EXPECT_FALSE(fade().enabled());
  EXPECT_TRUE(music.isPlaying());
}

// The shooter's pause holds the music on a running clock; a pause panel's
// stopped clock coming and going meanwhile must not let that hold go.
TEST_F(ThemesAndAudioTest, MusicHeldByTheGameStaysHeldThroughAClockStopAndGoesOnWhereItStood) {
  AudioSource& music = *audio().audio_SourceAry[0];
  Step(10);
  ASSERT_TRUE(music.isPlaying());
  audio().HoldMusic(true);
  EXPECT_FALSE(music.isPlaying());
  // Once the music has moved on from its start, a restart would fall below this position, so the
  // later comparison tells going on from starting again.
  const auto held = music.positionSamples();
  Time::timeScale = 0;
  Step(3);
  Time::timeScale = 1;
  Step(3);
  EXPECT_FALSE(music.isPlaying()) << "the clock going on again let the game's hold go";
  EXPECT_EQ(music.positionSamples(), held);
  audio().HoldMusic(false);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_GE(music.positionSamples(), held) << "goes on from where it stood";
  audio().HoldMusic(false);
  EXPECT_TRUE(music.isPlaying()) << "a second let-go changes nothing";
}

TEST_F(ThemesAndAudioTest, MusicClipChangeKeepsThePlaybackPosition) {
  AudioSource& music = *audio().audio_SourceAry[0];
  // These steps move the music away from its start, so a clip change that began again at 0 would
  // show in the position.
  Step(50);
  const auto before = music.positionSamples();
  audio().ChangeBgClip(3);
  EXPECT_EQ(music.clip(), audio().BG_ClipAry[3]);
  EXPECT_NEAR(static_cast<double>(music.positionSamples()), static_cast<double>(before), 1.0);
  audio().ChangeBgClip(-1);
  EXPECT_EQ(music.clip(), audio().BG_ClipAry[0]) << "an unknown level plays clip 0";
}

}  // namespace
}  // namespace brisko
