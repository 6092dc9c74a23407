#include <gtest/gtest.h>

#include "RunnerSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Toggle.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/PrefKeys.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/CountDown.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/InGameNotification.h"
#include "game/runner/controls/InputManager.h"

namespace brisko {
namespace {

using ControlsTest = RunnerSceneFixture;

// Screen y grows upwards; a finger moving left asks for the lane on the left (+0.5).
struct SwipeCase {
  const char* name;
  Vector2 delta;
  int expectedInstruction;
};

TEST_F(ControlsTest, SwipeDirectionDecidesTheAction) {
  const SwipeCase cases[] = {
      {"left", {-20, 5}, 0},
      {"right", {20, -5}, 1},
      {"up", {3, 20}, 2},
      {"down", {-3, -20}, 3},
      {"diagonal up counts as vertical", {15, 15}, 2},
      {"a tiny movement still acts", {-0.5f, 0.1f}, 0},
  };
  StartRun();
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    lerp().InstructionID = -1;
    Swipe(c.delta);
    EXPECT_EQ(lerp().InstructionID, c.expectedInstruction);
    Step(60);  // let the motion finish and the runner land
  }
}

TEST_F(ControlsTest, SwipeIsDecidedOnTheThirdMovedFrameAndOnlyOncePerTouch) {
  StartRun();
  TouchDown();
  TouchMove({-20, 0});
  TouchMove({-20, 0});
  EXPECT_EQ(lerp().RunToChangeLaneTicks(), LerpMover::kIdle) << "decided before the third moved frame";
  TouchMove({-20, 0});
  EXPECT_LT(lerp().RunToChangeLaneTicks(), 10) << "the third moved frame starts the lane change";
  Step(15);
  EXPECT_FLOAT_EQ(lerp().CurrentLane(), 0.5f);
  // Keep moving in the same touch: nothing more happens.
  for (int i = 0; i < 6; ++i) TouchMove({40, 0});
  Step(15);
  EXPECT_FLOAT_EQ(lerp().CurrentLane(), 0.5f);
  TouchUp();
}

TEST_F(ControlsTest, LiftingOrStayingStillDoesNothing) {
  StartRun();
  TouchDown();
  TouchMove({-20, 0});
  TouchMove({-20, 0});
  TouchUp();
  TouchDown();
  Step(10);  // stationary
  TouchUp();
  Step(15);
  EXPECT_FLOAT_EQ(lerp().CurrentLane(), 0.0f);
  EXPECT_EQ(lerp().InstructionID, -1);
}

TEST_F(ControlsTest, TouchBegunWhileLockedIsReArmedAfterUnlock) {
  StartRun();
  input().lockInput = true;
  TouchDown();
  TouchMove({-20, 0});
  input().lockInput = false;
  // Re-armed from the current place: three more moved frames decide it.
  TouchMove({-20, 0});
  TouchMove({-20, 0});
  TouchMove({-20, 0});
  EXPECT_EQ(lerp().RunToChangeLaneTicks(), LerpMover::kIdle);
  TouchMove({-20, 0});
  EXPECT_EQ(lerp().InstructionID, 0);
  TouchUp();
}

TEST_F(ControlsTest, CountdownStartsThePlayThenResumesAPause) {
  // Review mode: the countdown runs at once and starts the first run.
  auto* counter = scene().Find("Canvas/CountDown")->GetComponent<Label>();
  Step(2);
  EXPECT_EQ(counter->text, "3");
  EXPECT_TRUE(input().firstStart());
  StartRun();
  EXPECT_FALSE(input().firstStart()) << "PlayButton ran";
  EXPECT_GT(lerp().MAX_VEL, 0);

  input().PauseButton();
  input().PauseButton();  // a second press changes nothing
  Step(2);
  EXPECT_EQ(lerp().MAX_VEL, 0);
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_TRUE(input().lockInput);

  input().countDown->SetTimer();
  EXPECT_EQ(Time::timeScale, 1);
  Step(149);
  EXPECT_TRUE(input().lockInput) << "still counting";
  Step(3);
  EXPECT_FALSE(input().lockInput) << "RepalyButton unlocked input";
  EXPECT_FALSE(input().firstStart());
  EXPECT_GT(lerp().MAX_VEL, 0);
}

TEST_F(ControlsTest, PauseButtonWaitsForTheRunThenFadesInOnceAndPauses) {
  GameObject& pause = *scene().Find("Canvas/HUD/PauseButton");
  GameObject& panel = *scene().Find("Canvas/PanelPause");
  auto* button = pause.GetComponent<Button>();
  auto* image = pause.GetComponent<Image>();
  const Vector2 centre = pause.GetComponent<RectLayout>()->GetScreenRect().center();
  auto press = [&] {
    Input::QueueTouchDown(centre);
    Step();
    Input::QueueTouchUp(centre);
    Step();
  };
  // Through the countdown: hidden, and a press there does nothing.
  for (int i = 0; i < 70 && input().firstStart(); ++i) {
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(image->enabled());
    press();
  }
  EXPECT_FALSE(input().lockInput);
  EXPECT_FALSE(panel.activeSelf());
  StartRun();
  // Then it fades in once and stays pressable: no flicker.
  int changes = 0;
  bool was = button->interactable;
  for (int frame = 0; frame < 300; ++frame) {
    if (frame % 100 == 0) lerp().HitSheild();  // no obstacle ends the run meanwhile
    Step();
    EXPECT_TRUE(image->enabled()) << "frame " << frame;
    if (button->interactable != was) ++changes;
    was = button->interactable;
  }
  EXPECT_TRUE(button->interactable);
  EXPECT_LE(changes, 1);
  press();
  EXPECT_TRUE(input().lockInput);
  EXPECT_TRUE(panel.activeSelf());
  Step(3);
  EXPECT_EQ(Time::timeScale, 0) << "the runner paused";
}

TEST_F(ControlsTest, SoundSwitchesShowWhatIsHeard) {
  // A first launch: sound and music play, and the switches say so.
  auto* sound = scene().Find("Canvas/PanelPause/SoundToggle")->GetComponent<Toggle>();
  auto* music = scene().Find("Canvas/PanelPause/MusicToggle")->GetComponent<Toggle>();
  auto& audio = *scene().Find("AudioManager")->GetComponent<AudioManager>();
  Step();
  EXPECT_TRUE(sound->isOn());
  EXPECT_TRUE(music->isOn());
  EXPECT_FALSE(audio.sfxOff());
  EXPECT_FALSE(audio.musicOff());
  // The first tap turns each off, audibly.
  sound->SetIsOn(false);
  music->SetIsOn(false);
  EXPECT_TRUE(audio.sfxOff());
  EXPECT_TRUE(audio.musicOff());
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kPauseSfxOff), 1);
  sound->SetIsOn(true);
  EXPECT_FALSE(audio.sfxOff());
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kPauseSfxOff), 0);
}

TEST_F(ControlsTest, NotificationFadesWhilePaused) {
  StartRun();
  Time::timeScale = 0;
  Goal& goal = *input().GoalTxt;
  goal.SetMessgage(InGameNotification::GoalCompleted);
  goal.SetEnabled(true);
  auto* text = scene().Find("Canvas/GoalBackground/GoalText")->GetComponent<Label>();
  EXPECT_EQ(text->text, "Daily challenge completed!!");
  Step(13);  // about a quarter of a second
  EXPECT_GT(text->color.a, 0.2f);
  EXPECT_LT(text->color.a, 0.8f);
  Step(250);  // past five seconds of real time
  EXPECT_FALSE(goal.enabled());
  EXPECT_FALSE(text->enabled());
}

}  // namespace
}  // namespace brisko
