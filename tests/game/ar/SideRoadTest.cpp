// The AR marker scene's side road: its cycle, its markers and its cash machines.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/EnvManager.h"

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
    env->Speed = 15.0f / static_cast<float>(tickLimit);
    Transform** markers[] = {&env->Point_0, &env->Point_1, &env->Point_2, &env->Point_3};
    for (Transform** m : markers) *m = &scene->CreateObject("Marker", &root.transform()).transform();
    env->Ob_1 = &scene->CreateObject("Ob1", &root.transform()).transform();
    env->Ob_3 = &scene->CreateObject("Ob3", &root.transform()).transform();
    env->Atm_T = &scene->CreateObject("Atm", &root.transform()).transform();
    scene->FinishLoad();
  }
  void Step() { scene->FixedStep(); }
  std::unique_ptr<Scene> scene;
  EnvManager* env = nullptr;
  Label* label = nullptr;
};

TEST(EnvManager, FirstCycleLastsTickLimitPlusOneAndLaterOnesTheNewLimitPlusOne) {
  Random::InitState(1);
  Road road(100, 80);
  std::vector<int> cycleEnds;
  for (int step = 1; step <= 400; ++step) {
    road.Step();
    if (road.env->ticks() == 0) cycleEnds.push_back(step);
  }
  ASSERT_GE(cycleEnds.size(), 3u);
  EXPECT_EQ(cycleEnds[0], 101);
  EXPECT_EQ(cycleEnds[1] - cycleEnds[0], 81);
  EXPECT_EQ(cycleEnds[2] - cycleEnds[1], 81);
  EXPECT_FLOAT_EQ(road.env->Speed, 15.0f / 80.0f);
  EXPECT_EQ(road.env->HitLimitOffset, 80 / 6);
}

TEST(EnvManager, MarkersRunAQuarterCycleApartAndTheClockCountsSeconds) {
  Random::InitState(1);
  Road road(100, 100);
  road.Step();
  const float speed = road.env->Speed;
  EXPECT_FLOAT_EQ(road.env->Point_0->localPosition().y, speed * 1 - 15);
  EXPECT_FLOAT_EQ(road.env->Point_1->localPosition().y, speed * 26 - 15);
  EXPECT_FLOAT_EQ(road.env->Point_3->localPosition().y, speed * 76 - 15);
  for (int i = 1; i < 100; ++i) road.Step();
  EXPECT_EQ(road.label->text, "2 s");
}

TEST(EnvManager, EveryTenthDealIsACashMachine) {
  Random::InitState(9);
  Road road(40, 40);
  int atmDeals = 0;
  bool wasAtm1 = false, wasAtm3 = false;
  for (int step = 0; step < 41 * 20; ++step) {
    road.Step();
    if (road.env->atmOnSide1() && !wasAtm1) ++atmDeals;
    if (road.env->atmOnSide3() && !wasAtm3) ++atmDeals;
    wasAtm1 = road.env->atmOnSide1();
    wasAtm3 = road.env->atmOnSide3();
  }
  // 20 cycles, two deals each: 40 deals, every tenth a cash machine.
  EXPECT_EQ(atmDeals, 4);
}

}  // namespace
}  // namespace brisko
