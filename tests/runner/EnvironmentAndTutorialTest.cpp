/*
 * Steps the road's EnvManager and the runner's TuteManager through fixed steps and checks on which
 * step things change. Road builds a bare scene with just the objects EnvManager refers to, while
 * the Tutorial fixture adds a label and a TuteManager to a RunnerFixture and drives them by
 * writing the runner's InstructionID. Both count in steps and not in seconds, so a change to a
 * cycle length or prompt interval shows up as a shifted step number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RunnerFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Label.h"
#include "runner/EnvManager.h"
#include "runner/LerpMover.h"
#include "runner/TuteManager.h"

namespace brisko {
namespace {

struct Road {
  Road(int tickLimit, int newTickLimit) : scene(std::make_unique<Scene>(4, "road")) {
    GameObject& root = scene->CreateObject("Road");
    GameObject& timer = scene->CreateObject("Timer");
    label = &timer.AddComponent<Label>();
    env = &root.AddComponent<EnvManager>();
    env->RootT = &root.transform();
    env->TimerLBL = label;
    env->Run = true;
    env->TickLimit = tickLimit;
    env->NewTickLimit = newTickLimit;
    // Speed times the tick limit is 15 units, so a cycle covers the same distance whatever its
    // length: 0.15 a tick for 100 ticks.
    env->Speed = 15.0f / static_cast<float>(tickLimit);
    // Pointers to the four fields, so the loop can assign each one its own new marker.
    Transform** markers[] = {&env->Point_0, &env->Point_1, &env->Point_2, &env->Point_3};
    for (Transform** m : markers) *m = &scene->CreateObject("Marker", &root.transform()).transform();
    env->Ob_1 = &scene->CreateObject("Ob1", &root.transform()).transform();
    env->Ob_3 = &scene->CreateObject("Ob3", &root.transform()).transform();
    env->Atm_T = &scene->CreateObject("Atm", &root.transform()).transform();
    // Called last, once the manager has all its references.
    scene->FinishLoad();
  }
  void Step() { scene->FixedStep(); }
  std::unique_ptr<Scene> scene;
  // Points into the scene, as label does, and is valid only while the scene lives.
  EnvManager* env = nullptr;
  Label* label = nullptr;
};

TEST(EnvManager, FirstCycleLastsTickLimitPlusOneAndLaterOnesTheNewLimitPlusOne) {
  // Random draws are seeded so that each run deals the same road.
  Random::InitState(1);
  Road road(100, 80);
  std::vector<int> cycleEnds;
  for (int step = 1; step <= 400; ++step) {
    road.Step();
    // The counter passes through 1 to 100 and is back at 0 on step 101. With the new limit of 80
    // the next ends fall on 182 and 263, well inside the 400 steps.
    if (road.env->ticks() == 0) cycleEnds.push_back(step);
  }
  ASSERT_GE(cycleEnds.size(), 3u);
  EXPECT_EQ(cycleEnds[0], 101);
  EXPECT_EQ(cycleEnds[1] - cycleEnds[0], 81);
  EXPECT_EQ(cycleEnds[2] - cycleEnds[1], 81);
  EXPECT_FLOAT_EQ(road.env->Speed, 15.0f / 80.0f);
  // Integer division: 80 / 6 gives 13.
  EXPECT_EQ(road.env->HitLimitOffset, 80 / 6);
}

TEST(EnvManager, MarkersRunAQuarterCycleApartAndTheClockCountsSeconds) {
  Random::InitState(1);
  Road road(100, 100);
  road.Step();
  const float speed = road.env->Speed;
  // At tick 1 the speed is 0.15, so this marker is at -14.85. The next is 25 ticks ahead, a
  // quarter of 100, at 0.15 * 26 - 15 = -11.1.
  EXPECT_FLOAT_EQ(road.env->Point_0->localPosition().y, speed * 1 - 15);
  EXPECT_FLOAT_EQ(road.env->Point_1->localPosition().y, speed * 26 - 15);
  EXPECT_FLOAT_EQ(road.env->Point_3->localPosition().y, speed * 76 - 15);
  for (int i = 1; i < 100; ++i) road.Step();
  // 100 steps read as 2 s, so the clock takes 50 steps to the second.
  EXPECT_EQ(road.label->text, "2 s");
}

TEST(EnvManager, EveryTenthDealIsACashMachine) {
  Random::InitState(9);
  Road road(40, 40);
  int atmDeals = 0;
  bool wasAtm1 = false, wasAtm3 = false;
  for (int step = 0; step < 41 * 20; ++step) {
    road.Step();
    // A cash machine stays on its side for many steps, so only the change from absent to present
    // counts as a deal.
    if (road.env->atmOnSide1() && !wasAtm1) ++atmDeals;
    if (road.env->atmOnSide3() && !wasAtm3) ++atmDeals;
    wasAtm1 = road.env->atmOnSide1();
    wasAtm3 = road.env->atmOnSide3();
  }
  // 20 cycles, two deals each: 40 deals, every tenth a cash machine.
  EXPECT_EQ(atmDeals, 4);
}

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<RunnerFixture>();
    GameObject& text = f->scene->CreateObject("TuteText");
    label = &text.AddComponent<Label>();
    GameObject& tute = f->scene->CreateObject("Tutorial");
    tutorial = &tute.AddComponent<TuteManager>();
    // The tutorial learns of swipes and coins through this runner's InstructionID.
    tutorial->lerp = f->lerp;
    tutorial->Tute_TXT = label;
    tutorialObject = &tute;
  }
  std::unique_ptr<RunnerFixture> f;
  Label* label = nullptr;
  TuteManager* tutorial = nullptr;
  GameObject* tutorialObject = nullptr;
};

TEST_F(Tutorial, SwipeDoneBeforeTheFirstPromptShowsItForOneStep) {
  f->lerp->InstructionID = 0;
  // Prompts come on steps 50 and 100. The left swipe is already done, so the first is shown on
  // step 50 and cleared on 51.
  f->Step(49);
  EXPECT_EQ(label->text, "");
  f->Step();
  EXPECT_EQ(label->text, "SWIPE left to move left!!");
  f->Step();
  EXPECT_EQ(label->text, "");
  f->Step(49);
  EXPECT_EQ(label->text, "SWIPE right to move right!!");
}

TEST_F(Tutorial, EndsWithACoinOnceTheFourSwipesWereDoneInOrder) {
  f->Step(50);
  // Out of order: a jump while the left swipe is asked for does nothing.
  f->lerp->InstructionID = 2;
  f->Step(60);
  EXPECT_EQ(tutorial->instructionState(), 0);
  for (int action = 0; action <= 3; ++action) {
    f->lerp->InstructionID = action;
    // 60 steps outlast the 50 between prompts, so the next prompt is up before its swipe is made.
    f->Step(60);
    EXPECT_EQ(tutorial->instructionState(), action + 1);
  }
  EXPECT_EQ(label->text, "Collect coins!!");
  // A coin sets InstructionID to 4, the value that follows the swipes 0 to 3.
  f->lerp->HitCoin();
  f->Step();
  EXPECT_FALSE(tutorialObject->activeSelf());
}

TEST_F(Tutorial, TextFadesInOverTwentyFiveStepsOverAndOver) {
  f->Step(25);
  EXPECT_FLOAT_EQ(label->color.a, 1);
  f->Step();
  // Step 26 is the first of a new fade, so alpha falls from 1 to the smoothed value of 1/25; step
  // 50 completes it again.
  EXPECT_NEAR(label->color.a, Smooth(1.0f / 25), 1e-6f);
  f->Step(24);
  EXPECT_FLOAT_EQ(label->color.a, 1);
}

}  // namespace
}  // namespace brisko
