/*
 * Pins down the order in which components get their callbacks on loading, activation, frames,
 * destruction and pausing. The tests build a scene through Load, drive the engine in frames of one
 * fixed step, and compare the whole log that the Recorder components share. Comparing the whole
 * log catches extra and misplaced calls as well as lost ones. The log is cleared between stages,
 * so an expectation covers one stage alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/engine/core/Recorder.h"

namespace brisko {
namespace {

using testing::Recorder;
using Log = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  // Registers the builder as scene 0 and loads it at once, so pointers the builder sets are ready
  // when this returns.
  void Load(std::function<void(Scene&)> builder) {
    engine.scenes().Register(0, "Test", std::move(builder));
    engine.scenes().LoadNow(0);
  }
  Log log;  // outlives the engine, whose teardown still writes to it
  Engine engine;
};

TEST_F(LifecycleTest, CallbacksComeInOrderAndBuildersSetFieldsBeforeAwake) {
  Load([&](Scene& scene) {
    auto& a = scene.CreateObject("A");
    a.AddComponent<Recorder>(log, true);
    // Nothing fires while the scene is being built.
    EXPECT_TRUE(log.empty());
  });
  EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable"}));
  log.clear();
  // A frame of exactly one fixed step gives one FixedUpdate. Start comes first, held back from
  // loading until this frame.
  engine.Frame(Time::fixedDeltaTime);
  EXPECT_EQ(log, (Log{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStartWaitsForActivity) {
  GameObject* parent = nullptr;
  Load([&](Scene& scene) {
    parent = &scene.CreateObject("P");
    auto& child = scene.CreateObject("C", &parent->transform());
    child.AddComponent<Recorder>(log);
    auto& hidden = scene.CreateObject("H", &parent->transform());
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(log);
  });
  EXPECT_EQ(log, (Log{"C.Awake", "C.OnEnable"}));
  log.clear();

  // The child's own active flag is untouched, which is why turning the parent on again is enough
  // to enable it.
  parent->SetActive(false);
  EXPECT_EQ(log, (Log{"C.OnDisable"}));
  log.clear();
  engine.Frame(Time::fixedDeltaTime);
  EXPECT_TRUE(log.empty()) << "no Start while inactive";

  parent->SetActive(true);
  parent->transform().Find("H")->gameObject().SetActive(true);
  engine.Frame(Time::fixedDeltaTime);
  // C was awake before, so it gets no second Awake, but its Start was still owed. H was never
  // active, so its Awake comes now.
  EXPECT_EQ(log, (Log{"C.OnEnable", "H.Awake", "H.OnEnable", "C.Start", "H.Start"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabled) {
  Load([&](Scene& scene) {
    auto& a = scene.CreateObject("A");
    // Disabled while the scene is still being built, before Awake. The enabled flag holds back
    // OnEnable but not Awake, which depends on the object being active.
    a.AddComponent<Recorder>(log).SetEnabled(false);
  });
  EXPECT_EQ(log, (Log{"A.Awake"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  GameObject* a = nullptr;
  Load([&](Scene& scene) {
    a = &scene.CreateObject("A");
    a->AddComponent<Recorder>(log, true);
    scene.CreateObject("B", &a->transform()).AddComponent<Recorder>(log);
  });
  // Gets Start out of the way, so the later log holds a plain frame followed by the teardown.
  engine.Frame(Time::fixedDeltaTime);
  log.clear();

  Scene& scene = *engine.scenes().active();
  scene.Destroy(*a);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(scene.objectCount(), 2u);

  engine.Frame(Time::fixedDeltaTime);
  // The frame still ran for A; teardown came at its end.
  EXPECT_EQ(log, (Log{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy", "B.OnDisable",
                      "B.OnDestroy"}));
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_EQ(scene.Find("A"), nullptr);
}

// In its fixed step, wakes one object and puts another to sleep.
class Switcher : public Component {
 public:
  // Null means nothing to do; the test changes both fields between frames.
  GameObject* wake = nullptr;
  GameObject* sleep = nullptr;
  void FixedUpdate() override {
    if (wake) wake->SetActive(true);
    if (sleep) sleep->SetActive(false);
  }
};

// A pass visits only what could run when it started, so one woken during
// it by an earlier component, later in the list, must still run in it.
TEST_F(LifecycleTest, AnObjectWokenMidStepRunsInThatStepAndOnePutToSleepDoesNot) {
  GameObject* woken = nullptr;
  GameObject* slept = nullptr;
  Switcher* switcher = nullptr;
  Load([&](Scene& scene) {
    // Created first, so its fixed step runs before those of W and Z and can change whether they
    // take part in the same pass.
    switcher = &scene.CreateObject("S").AddComponent<Switcher>();
    woken = &scene.CreateObject("W");
    woken->AddComponent<Recorder>(log, true);
    slept = &scene.CreateObject("Z");
    slept->AddComponent<Recorder>(log, true);
  });
  engine.Frame(Time::fixedDeltaTime);  // both start
  woken->SetActive(false);
  engine.Frame(Time::fixedDeltaTime);  // W asleep through a whole step
  log.clear();

  switcher->wake = woken;
  switcher->sleep = slept;
  engine.Frame(Time::fixedDeltaTime);
  // W comes later in the list and still gets its turn; Z is disabled before its turn and misses
  // the whole frame. W has no Start here, having started in the first frame.
  EXPECT_EQ(log, (Log{"W.OnEnable", "Z.OnDisable", "W.FixedUpdate", "W.Update", "W.LateUpdate"}));
  log.clear();

  switcher->wake = slept;
  switcher->sleep = nullptr;
  engine.Frame(Time::fixedDeltaTime);
  // Z wakes in its old place after W, so the order within each pass is still that of creation.
  EXPECT_EQ(log, (Log{"Z.OnEnable", "W.FixedUpdate", "Z.FixedUpdate", "W.Update", "Z.Update", "W.LateUpdate",
                      "Z.LateUpdate"}));
}

TEST_F(LifecycleTest, ApplicationPauseReachesEnabledComponents) {
  Load([&](Scene& scene) { scene.CreateObject("A").AddComponent<Recorder>(log); });
  log.clear();
  engine.SetApplicationPaused(true);
  // Repeating the current state sends nothing: three calls give two log entries.
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(log, (Log{"A.Paused", "A.Resumed"}));
}

}  // namespace
}  // namespace brisko
