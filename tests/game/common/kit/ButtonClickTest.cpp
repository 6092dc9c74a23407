// The kit's buttons and switches click through the scene's sound player,
// and the effects switch silences the click.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/common/kit/SoundBank.h"
#include "game/common/kit/SoundPlayer.h"
#include "game/common/kit/UiKit.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"

namespace brisko {
namespace {

// Index into audio_SourceAry. The check on the clip's name ties the slot to the "Button" sound, so
// reordering the bank fails there first and not in the playing checks.
constexpr int kClickSlot = 7;

TEST(ButtonClick, ButtonsAndSwitchesClickUnlessEffectsAreOff) {
  // SFX_OFF is static and outlives a test, so it is set before the scene is built and put back at
  // the end.
  ScoreManager::SFX_OFF = false;
  Scene scene(1, "Clicks");
  AudioManager& audio = AddSoundPlayer(scene, SoundBank::Shared(), SceneMusic::kMenu);
  UiKit kit(scene, FontSet::Game());
  Transform& canvas = kit.AddCanvas();
  int pressed = 0;
  Button& button = kit.AddButton(canvas, {.name = "Play", .onClick = [&] { ++pressed; }});
  Toggle& effects =
      kit.AddToggle(canvas, {.name = "SFX", .isOn = true, .onChange = [&](bool on) { audio.SFX_turnOn(on); }});
  scene.FinishLoad();
  AudioSource& click = *audio.audio_SourceAry[kClickSlot];
  EXPECT_EQ(click.clip()->name(), "Button");

  button.onClick.Invoke();
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(click.isPlaying()) << "a press clicks";

  // Without this stop, the click from the first press could still be playing and the silence
  // checks below would fail.
  click.Stop();
  // In both directions the new setting decides the click: switching off is silent although effects
  // were on, and switching on clicks although they were off.
  effects.SetIsOn(false);
  EXPECT_FALSE(click.isPlaying()) << "switching the effects off is silent";
  button.onClick.Invoke();
  EXPECT_EQ(pressed, 2);
  EXPECT_FALSE(click.isPlaying()) << "no click while effects are off";

  effects.SetIsOn(true);
  EXPECT_TRUE(click.isPlaying()) << "switching them on clicks";
  ScoreManager::SFX_OFF = false;
}

TEST(ButtonClick, ASceneWithoutASoundPlayerStillPresses) {
  // No AddSoundPlayer call here, so the button has no player to click through and its handler must
  // still run.
  Scene scene(1, "Silent");
  UiKit kit(scene, FontSet::Game());
  Transform& canvas = kit.AddCanvas();
  int pressed = 0;
  Button& button = kit.AddButton(canvas, {.onClick = [&] { ++pressed; }});
  scene.FinishLoad();
  button.onClick.Invoke();
  EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace brisko
