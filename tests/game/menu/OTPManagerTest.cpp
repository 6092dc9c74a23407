// The PIN panel's countdown and tries.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/menu/OTPManager.h"

namespace brisko {
namespace {

// The scene is built inside the registered callback, so LoadNow creates the panel and fills mOtp
// and mSubmit; the one frame after it lets the components start before a test calls them.
class OTPManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mEngine.scenes().Register(0, "Pin", [this](Scene& scene) {
      GameObject& object = scene.CreateObject("UIManager");
      mOtp = &object.AddComponent<OTPManager>();
      Label& timer = scene.CreateObject("Timer").AddComponent<Label>();
      Label& attempts = scene.CreateObject("Attempts").AddComponent<Label>();
      mSubmit = &scene.CreateObject("PinSubmitButton");
      mOtp->Wire({.timerText = &timer, .attemptsText = &attempts, .PINSubmitButton = mSubmit});
    });
    mEngine.scenes().LoadNow(0);
    mEngine.Frame(Time::fixedDeltaTime);
  }
  // Whole seconds of frames.
  void Seconds(double seconds) {
    // Fifty frames make a second. Adding 0.5 before the cast rounds to the nearest frame, so 9.1
    // seconds gives 455 frames even if the product lands just below 455.
    for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) mEngine.Frame(Time::fixedDeltaTime);
  }

  Engine mEngine;
  OTPManager* mOtp = nullptr;
  GameObject* mSubmit = nullptr;
};

TEST_F(OTPManagerTest, CountsAMinuteDownAndThenHidesTheSubmitButton) {
  // Hidden first, so the check below shows that startTimer itself brings the button back.
  mSubmit->SetActive(false);
  mOtp->startTimer();
  EXPECT_EQ(mOtp->wiring().timerText->text, "-");
  EXPECT_EQ(mOtp->wiring().attemptsText->text, "Attempts left : 3");
  EXPECT_TRUE(mSubmit->activeSelf());
  // A hair over a second puts the tick safely behind the check, rather than on its edge.
  Seconds(1.01);
  EXPECT_EQ(mOtp->wiring().timerText->text, "00:59");
  Seconds(50);
  EXPECT_EQ(mOtp->wiring().timerText->text, "00:09");
  EXPECT_TRUE(mSubmit->activeSelf());
  Seconds(9.1);
  EXPECT_EQ(mOtp->wiring().timerText->text, "00:00");
  EXPECT_FALSE(mSubmit->activeSelf());
  EXPECT_FALSE(mOtp->isTimer);
}

TEST_F(OTPManagerTest, ThirdRefusedPinEndsTheTriesAndStopsTheClock) {
  mOtp->startTimer();
  Seconds(5.01);
  mOtp->reduceAttempt();
  mOtp->reduceAttempt();
  EXPECT_EQ(mOtp->wiring().attemptsText->text, "Attempts left : 1");
  EXPECT_TRUE(mSubmit->activeSelf());
  mOtp->reduceAttempt();
  EXPECT_EQ(mOtp->wiring().attemptsText->text, "Attempts left : 0");
  EXPECT_FALSE(mSubmit->activeSelf());
  // A copy, because the label's own text is what the later comparison must not follow.
  const std::string frozen = mOtp->wiring().timerText->text;
  EXPECT_EQ(frozen, "00:55");
  Seconds(3);
  EXPECT_EQ(mOtp->wiring().timerText->text, frozen) << "the clock keeps its last value";
}

TEST_F(OTPManagerTest, ANewNumberGivesAFreshMinuteAndThreeTries) {
  mOtp->startTimer();
  Seconds(20.01);
  mOtp->reduceAttempt();
  mOtp->startTimer();
  EXPECT_EQ(mOtp->timer, 60);
  EXPECT_EQ(mOtp->attempts, 3);
  // The first countdown would be due a tick in this second too. A text one below 60 therefore
  // means a single countdown is taking seconds off, not two.
  Seconds(1.01);
  EXPECT_EQ(mOtp->wiring().timerText->text, "00:59") << "the old countdown still runs";
}

}  // namespace
}  // namespace brisko
