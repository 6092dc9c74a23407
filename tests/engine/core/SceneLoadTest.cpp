/*
 * Tests how one scene gives way to another and how objects are found by path. LoadNow switches at
 * once, while the static LoadScene files a request that a later frame carries out, at its end or
 * after a leave time. The tests therefore ask, run frames of known length, and check the active
 * scene after each stage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/task/Behaviour.h"
#include "engine/task/Waits.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

using testing::Recorder;
using Log = std::vector<std::string>;

// Starts a task that would set the flag after half a second. The flag belongs to the test, so it
// can still be read once this component is gone.
class Waiter : public Behaviour {
 public:
  explicit Waiter(bool& resumed) : mResumed(resumed) {}
  void Start() override { StartTask(Wait()); }

 private:
  Task Wait() {
    co_await WaitSeconds(0.5);
    mResumed = true;
  }
  bool& mResumed;
};

TEST(SceneLoadTest, LoadDestroysThePreviousSceneAndItsWaitingTasks) {
  Log log;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  bool resumed = false;
  engine.scenes().Register(0, "First", [&](Scene& scene) {
    auto& a = scene.CreateObject("A");
    a.AddComponent<Recorder>(log);
    a.AddComponent<Waiter>(resumed);
  });
  engine.scenes().Register(1, "Second", [&](Scene& scene) { scene.CreateObject("B").AddComponent<Recorder>(log); });
  engine.scenes().LoadNow(0);
  // Runs Start, which begins the wait, and ends well short of its 0.5 s.
  engine.Frame(0.1f);

  ASSERT_TRUE(SceneManager::LoadScene(1));
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), 0) << "a load waits for the end of the frame";
  log.clear();
  engine.Frame(0.1f);
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), 1);
  // The old scene is torn down before the new one wakes. B has no Start yet, because the switch
  // comes at the end of the frame.
  EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnDestroy", "B.Awake", "B.OnEnable"}));

  // Twenty frames of 0.1 s make 2 s, four times the wait, so a task that had survived its scene
  // would have resumed by now.
  for (int i = 0; i < 20; ++i) engine.Frame(0.1f);
  EXPECT_FALSE(resumed);
}

// A window's hand-over: the old scene goes on for its leave on the real
// clock, whatever the game's clock does; a later ask only changes where it
// goes; a hook that declines lets the load go at the frame's end.
TEST(SceneLoadTest, ALeaveKeepsTheOldSceneForItsTimeAndAHookCanDeclineIt) {
  Engine engine;
  for (int index : {0, 1, 2}) {
    engine.scenes().Register(index, "S" + std::to_string(index), [](Scene& scene) { scene.CreateObject("A"); });
  }
  std::vector<int> left;
  // The hook gets the scene being left. True keeps it for the 0.2 s; false, returned here for
  // scene 2, skips the leave.
  engine.scenes().SetLeave(0.2f, [&](Scene& scene) {
    left.push_back(scene.buildIndex());
    return scene.buildIndex() != 2;
  });
  engine.scenes().LoadNow(0);
  Time::timeScale = 0;  // a paused game leaves all the same

  ASSERT_TRUE(SceneManager::LoadScene(1));
  // Replaces the destination while the first request is still pending; scene 1 is never entered on
  // this hand-over.
  ASSERT_TRUE(SceneManager::LoadScene(2));
  // The frame that asked counts none of it: then four of 0.05 s.
  for (int frame = 0; frame < 4; ++frame) {
    engine.Frame(0.05f);
    EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), 0) << "0.05 s frame " << frame;
  }
  // The fifth frame: the first counted nothing, so the second to the fifth add up to 4 x 0.05 =
  // 0.2 s.
  engine.Frame(0.05f);
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), 2) << "the last ask, once 0.2 s are over";
  EXPECT_EQ(left, (std::vector<int>{0})) << "one leave per hand-over";

  ASSERT_TRUE(SceneManager::LoadScene(1));
  engine.Frame(0.05f);
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), 1) << "declined: at the frame's end";
  // The scale is static and not part of this engine object, so it is put back by hand.
  Time::timeScale = 1;
}

TEST(SceneLoadTest, UnknownSceneIsRefusedAndTheCurrentOneStays) {
  Engine engine;
  engine.scenes().Register(0, "Only", [](Scene& scene) { scene.CreateObject("A"); });
  engine.scenes().LoadNow(0);
  testing::ExpectLogErrors refused("no scene with index 7");
  EXPECT_FALSE(SceneManager::LoadScene(7));
  EXPECT_FALSE(engine.scenes().LoadNow(7));
  // Both ways of loading refuse the index, and each logs the error once.
  EXPECT_EQ(refused.count(), 2);
  // Runs a frame to show that the refused request left nothing pending.
  engine.Frame(0.1f);
  ASSERT_NE(SceneManager::ActiveScene(), nullptr);
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), 0);
}

TEST(SceneLoadTest, FindsObjectsByPath) {
  Engine engine;
  engine.scenes().Register(0, "Paths", [](Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    auto& panel = scene.CreateObject("Panel", &canvas.transform());
    scene.CreateObject("Button", &panel.transform());
  });
  engine.scenes().LoadNow(0);
  Scene& scene = *engine.scenes().active();
  GameObject* button = scene.Find("Canvas/Panel/Button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Path(), "Canvas/Panel/Button");
  EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
  // A path starts at the scene root, so the bare name of a nested object finds nothing.
  EXPECT_EQ(scene.Find("Panel"), nullptr);
}

}  // namespace
}  // namespace brisko
