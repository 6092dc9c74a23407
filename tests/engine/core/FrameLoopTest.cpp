#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace brisko {
namespace {

class StepCounter : public Component {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

// An engine playing one scene whose only component counts fixed steps.
class FrameLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register(0, "Steps",
                             [&](Scene& scene) { counter = &scene.CreateObject("C").AddComponent<StepCounter>(); });
    engine.scenes().LoadNow(0);
  }
  Engine engine;
  StepCounter* counter = nullptr;
};

struct ScaleCase {
  float timeScale;
  int expectedSteps;  // over one second of frames at 60 fps
};
// Test names print as the case's name, not its bytes.
inline void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "scale " << c.timeScale; }

class FrameLoopTest : public FrameLoop, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(FrameLoopTest, FixedStepsFollowTheTimeScaleWhileRealTimeRuns) {
  Time::timeScale = GetParam().timeScale;
  for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60.0f);
  EXPECT_EQ(counter->steps, GetParam().expectedSteps);
  EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-4);
  EXPECT_NEAR(Time::time, GetParam().timeScale, 1e-4);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f / 60.0f);
}

INSTANTIATE_TEST_SUITE_P(Scales, FrameLoopTest,
                         ::testing::Values(ScaleCase{0.0f, 0}, ScaleCase{1.0f, 50}, ScaleCase{2.0f, 100}));

using FrameLoopCapTest = FrameLoop;

TEST_F(FrameLoopCapTest, ALongFrameRunsAtMostTheCatchUpCap) {
  engine.Frame(5.0f);
  EXPECT_EQ(counter->steps, Engine::kMaxStepsPerFrame);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 5.0f) << "real time is not capped";
  // At most one step is kept over; the rest of the backlog is dropped.
  engine.Frame(Time::fixedDeltaTime);
  EXPECT_EQ(counter->steps, Engine::kMaxStepsPerFrame + 2);
  for (int i = 0; i < 10; ++i) engine.Frame(Time::fixedDeltaTime);
  EXPECT_EQ(counter->steps, Engine::kMaxStepsPerFrame + 12) << "then one step per frame";
}

TEST_F(FrameLoopCapTest, FrameTimeOfOneStepGivesOneStepPerFrame) {
  for (int i = 0; i < 1000; ++i) engine.Frame(Time::fixedDeltaTime);
  EXPECT_EQ(counter->steps, 1000);
  EXPECT_EQ(Time::fixedStepCount, 1000);
}

}  // namespace
}  // namespace brisko
