/*
 * Checks the Animator's parameters and states, then the Tweener's moves and turns. Each test loads
 * a small scene into a real engine, and time passes only through engine.Frame, so a duration is
 * always a number of frames times their length. The tweener tests also change the game clock's
 * scale to tell scaled from unscaled tweens.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweener.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tools/alloc_counter/AllocationCounter.h"

namespace brisko {
namespace {

TEST(Animator, ParametersReadBackByNameAndTypeAndDoNotAllocateOnceKnown) {
  Engine engine;
  engine.scenes().Register(0, "a", [](Scene& s) { s.CreateObject("Runner").AddComponent<Animator>(); });
  ASSERT_TRUE(engine.scenes().LoadNow(0));
  Animator& a = *SceneManager::ActiveScene()->Find("Runner")->GetComponent<Animator>();

  a.SetFloat("Speed", 1.5f);
  a.SetInteger("Lane", -1);
  a.SetBool("End", true);
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.5f);
  EXPECT_EQ(a.GetInteger("Lane"), -1);
  EXPECT_TRUE(a.GetBool("End"));
  // Unknown names and wrong types read as zero.
  EXPECT_EQ(a.GetInteger("Speed"), 0);
  EXPECT_FALSE(a.GetBool("Jump"));
  // Asked after GetBool on purpose: reading an unknown name must not create it.
  EXPECT_FALSE(a.HasParameter("Jump"));

  // Counting starts only after all three names have been set once, so the cost of a name's first
  // use is not included. The hundred rounds after that must allocate nothing.
  const AllocationScope allocations;
  for (int i = 0; i < 100; ++i) {
    a.SetFloat("Speed", static_cast<float>(i));
    a.SetBool("End", i % 2 == 0);
    a.SetInteger("Lane", i);
  }
  EXPECT_EQ(allocations.count(), 0u);
  EXPECT_EQ(a.GetInteger("Lane"), 99);
}

TEST(Animator, PlaySwitchesTheNamedStateAndRestartsItsClock) {
  Engine engine;
  engine.scenes().Register(0, "a", [](Scene& s) {
    Animator& a = s.CreateObject("Runner").AddComponent<Animator>();
    a.AddState("Run");
    a.AddState("Die");
  });
  ASSERT_TRUE(engine.scenes().LoadNow(0));
  Animator& a = *SceneManager::ActiveScene()->Find("Runner")->GetComponent<Animator>();
  // No Play call has been made yet: the first state added is the current one.
  EXPECT_TRUE(a.IsInState("Run"));
  for (int i = 0; i < 10; ++i) engine.Frame(0.05f);
  // Ten frames of 0.05 make 0.5 seconds in the state. Play must then put the clock back to 0 at
  // once, without waiting for a frame.
  EXPECT_NEAR(a.stateTime(), 0.5f, 1e-5);
  a.Play("Die");
  EXPECT_TRUE(a.IsInState("Die"));
  EXPECT_EQ(a.stateTime(), 0);
  a.Play("Revive");  // not declared: made on first use
  EXPECT_EQ(a.currentState(), "Revive");
}

class TweenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, "t", [](Scene& s) { s.CreateObject("Board").transform().SetLocalPosition({1, 2, 3}); });
    ASSERT_TRUE(engine.scenes().LoadNow(0));
    board = SceneManager::ActiveScene()->Find("Board");
  }
  Engine engine;
  GameObject* board = nullptr;
};

TEST_F(TweenerTest, ReachesItsTargetsAtTheEndOfTheDuration) {
  Tweener& tween = Tweener::Of(*board);
  // An object has one tweener, and asking again returns the same one.
  EXPECT_EQ(&Tweener::Of(*board), &tween);
  tween.MoveTo({0.337f, 0.388f, -0.558f}, 1, Space::kLocal);
  tween.RotateToEuler({70, 0, 0}, 1);
  // 25 frames of 0.02 are half of the 1 second asked. Only a place between the start 1 and the
  // target 0.337 is required, so the test does not fix the curve of the movement.
  for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
  EXPECT_FALSE(tween.IsComplete());
  const float halfway = board->transform().localPosition().x;
  EXPECT_LT(halfway, 1);
  EXPECT_GT(halfway, 0.337f);
  for (int i = 0; i < 25; ++i) engine.Frame(0.02f);
  EXPECT_TRUE(tween.IsComplete());
  // Compared exactly, so the end of a tween must set the target itself and not a value that
  // rounding has left near it.
  EXPECT_EQ(board->transform().localPosition(), Vector3(0.337f, 0.388f, -0.558f));
  EXPECT_NEAR(board->transform().localEulerAngles().x, 70, 1e-3);
}

TEST_F(TweenerTest, OneAxisMovesAloneAndScaledTweensStopWithTheGameClock) {
  Tweener& tween = Tweener::Of(*board);
  tween.MoveAxisTo(2, 10, 0.2f);
  Time::timeScale = 0;
  // 20 frames of 0.02 are twice the tween's duration, yet with the game clock stopped z must stay
  // at its starting 3.
  for (int i = 0; i < 20; ++i) engine.Frame(0.02f);
  EXPECT_EQ(board->transform().position().z, 3);
  Time::timeScale = 1;
  board->transform().SetPosition({5, 2, board->transform().position().z});  // others may move the free axes
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(board->transform().position(), Vector3(5, 2, 10));

  // Now the clock is stopped again, but ten frames of 0.02 still finish the 0.2 seconds, because
  // this tween ignores the time scale.
  tween.unscaledTime = true;
  tween.MoveAxisTo(2, 0, 0.2f);
  Time::timeScale = 0;
  for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_EQ(board->transform().position().z, 0);
}

}  // namespace
}  // namespace brisko
