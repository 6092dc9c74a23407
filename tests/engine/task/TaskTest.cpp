/*
 * Steps an engine by hand, frame by frame, to check how tasks wait, resume, nest and end. Runner
 * supplies the coroutines, which write the points they reach into its log. The fixture loads a
 * scene with one Runner; a test starts tasks on it, advances some frames and compares the log.
 * Time comes from the dt given to each frame, so no test has to sleep.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/task/Behaviour.h"
#include "engine/task/Waits.h"

namespace brisko {
namespace {

// The test finishes the request by setting the fields; `status` is what the waiting task gets back
// from co_await.
struct FakeRequest {
  bool done = false;
  int status = 0;
  [[nodiscard]] bool Done() const { return done; }
  [[nodiscard]] int Response() const { return status; }
};

class Runner : public Behaviour {
 public:
  std::vector<std::string> log;
  bool startFramesInUpdate = false;

  void Update() override {
    if (!startFramesInUpdate) return;
    // Cleared before the start, otherwise each later Update would start another Frames task and
    // add entries to the log.
    startFramesInUpdate = false;
    StartTask(Frames());
  }

  Task Scaled() {
    co_await WaitSeconds(1);
    log.push_back("scaled");
  }
  Task Realtime() {
    co_await WaitRealtime(1);
    log.push_back("realtime");
  }
  Task Frames() {
    co_await NextFrame();
    log.push_back("frame1");
    co_await NextFrame();
    log.push_back("frame2");
  }
  Task Request(std::shared_ptr<FakeRequest> request) {
    const int status = co_await WaitFor(request);
    log.push_back("status " + std::to_string(status));
  }
  Task Child() {
    co_await WaitSeconds(0.1);
    log.push_back("child");
  }
  Task Parent() {
    log.push_back("parent begins");
    co_await Child();
    log.push_back("parent ends");
  }
  Task Forever() {
    // Has no end of its own, so it runs until it is stopped or its owner is deactivated or
    // destroyed.
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  }
};

class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder runs during LoadNow and sets `runner`. The scene owns the object, so the pointer
    // must not be used once the object is destroyed.
    engine.scenes().Register(0, "Tasks",
                             [&](Scene& scene) { runner = &scene.CreateObject("R").AddComponent<Runner>(); });
    engine.scenes().LoadNow(0);
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  Engine engine;
  Runner* runner = nullptr;
};

TEST_F(TaskTest, ScaledWaitStopsAtTimeScaleZeroAndRealtimeWaitDoesNot) {
  runner->StartTask(runner->Scaled());
  runner->StartTask(runner->Realtime());
  Time::timeScale = 0;
  // 15 frames of 0.1 s make 1.5 s, enough for the realtime wait of 1 s, while the scaled wait
  // gains 15 times 0.
  Frames(15);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"realtime"}));
  Time::timeScale = 1;
  // 11 frames make 1.1 s, one frame more than the wait needs, so rounding of 0.1f cannot decide
  // the result.
  Frames(11);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST_F(TaskTest, NextFrameResumesOncePerFrameWhereverTheTaskStarted) {
  for (const bool inUpdate : {false, true}) {
    SCOPED_TRACE(inUpdate ? "started in Update" : "started between frames");
    runner->log.clear();
    if (inUpdate) {
      runner->startFramesInUpdate = true;
      // This frame's Update starts the task. The log must still be empty afterwards: NextFrame may
      // not resume in the frame in which it was awaited.
      Frames(1);
    } else {
      runner->StartTask(runner->Frames());
    }
    EXPECT_TRUE(runner->log.empty());
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame1"}));
    Frames(1);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"frame1", "frame2"}));
  }
}

TEST_F(TaskTest, PendingRequestIsAwaitedAndItsResponseReturned) {
  auto request = std::make_shared<FakeRequest>();
  runner->StartTask(runner->Request(request));
  Frames(3);
  EXPECT_TRUE(runner->log.empty());
  request->status = 201;
  request->done = true;
  Frames(1);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"status 201"}));
}

TEST_F(TaskTest, AwaitingATaskRunsItFirst) {
  runner->StartTask(runner->Parent());
  Frames(3);
  EXPECT_EQ(runner->log, (std::vector<std::string>{"parent begins", "child", "parent ends"}));
  // A finished task must also leave the scheduler, the awaited child included.
  EXPECT_EQ(engine.scenes().active()->System<TaskScheduler>().runningCount(), 0u);
}

TEST_F(TaskTest, TasksDieWhenStoppedDeactivatedOrDestroyed) {
  TaskHandle handle = runner->StartTask(runner->Forever());
  Frames(2);
  EXPECT_EQ(runner->log.size(), 2u);
  runner->StopTask(handle);
  Frames(2);
  EXPECT_EQ(runner->log.size(), 2u);

  runner->StartTask(runner->Forever());
  // Deactivated before a frame has run, so this second task never adds a tick and the size stays
  // 2.
  runner->gameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(runner->log.size(), 2u);

  runner->gameObject().SetActive(true);
  runner->StartTask(runner->Forever());
  Frames(1);
  // 2 old ticks plus 1 from the new task. A 4 would mean that reactivating the object had revived
  // the task that was cut off.
  EXPECT_EQ(runner->log.size(), 3u);
  engine.scenes().active()->Destroy(runner->gameObject());
  Frames(3);
  EXPECT_EQ(engine.scenes().active()->System<TaskScheduler>().runningCount(), 0u);
}

TEST_F(TaskTest, InactiveOwnerCannotStartATask) {
  runner->gameObject().SetActive(false);
  EXPECT_FALSE(runner->StartTask(runner->Forever()).valid());
}

}  // namespace
}  // namespace brisko
