/*
 * Runs a small scene with a moving Runner and a resting Coin, and checks which contacts physics
 * reports as they meet and part. A Recorder on the runner writes each contact as text into a log
 * the fixture owns. The tests move objects or change layers, step the engine by fixed frames and
 * compare the whole log, so an extra event fails as surely as a missing one. The last test asks
 * physics directly with rays.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "tests/core/Recorder.h"

namespace brisko {
namespace {

using testing::Recorder;
using Log = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer rules belong to the process, not to the engine, so a pair ignored by one test
    // would stay ignored in the next. They are reset here and again in TearDown.
    Physics::ResetLayerMatrix();
    engine.scenes().Register(0, "Triggers", [&](Scene& scene) {
      runner = &scene.CreateObject("Runner");
      runner->SetLayer(11);
      runner->AddComponent<Collider>().moving = true;
      runner->AddComponent<Recorder>(log);
      coin = &scene.CreateObject("Coin");
      coin->transform().SetLocalPosition({5, 0, 0});
      coin->AddComponent<Collider>();
    });
    engine.scenes().LoadNow(0);
    // One step lets the scene settle, and whatever it wrote is cleared, so that a test's log holds
    // only its own events.
    Step();
    log.clear();
  }
  void TearDown() override { Physics::ResetLayerMatrix(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::fixedDeltaTime);
  }

  Log log;  // outlives the engine, whose teardown still writes to it
  Engine engine;
  GameObject* runner = nullptr;
  GameObject* coin = nullptr;
};

TEST_F(TriggerTest, EnterFiresOncePerContactAndExitWhenParting) {
  Step();
  EXPECT_TRUE(log.empty());
  // The volumes reach 0.5 to each side, so the runner covers 4 to 5 and the coin 4.5 to 5.5. They
  // overlap for all five steps, yet only one Enter is expected.
  runner->transform().SetLocalPosition({4.5f, 0, 0});
  Step(5);
  EXPECT_EQ(log, (Log{"Runner.Enter:Coin"}));
  runner->transform().SetLocalPosition({0, 0, 0});
  Step(2);
  EXPECT_EQ(log, (Log{"Runner.Enter:Coin", "Runner.Exit:Coin"}));
  runner->transform().SetLocalPosition({5, 0, 0});
  Step();
  EXPECT_EQ(log.back(), "Runner.Enter:Coin");
}

TEST_F(TriggerTest, IgnoredLayersNeverTouchWhicheverWayTheyWereNamed) {
  coin->SetLayer(12);
  for (const auto& [first, second] : {std::pair{11, 12}, std::pair{12, 11}}) {
    SCOPED_TRACE("ignoring " + std::to_string(first) + " with " + std::to_string(second));
    Physics::ResetLayerMatrix();
    // The pass before left the runner on layer 9 and touching the coin. It is put back and stepped
    // apart before the log is cleared, so the Exit from that parting does not count against this
    // pass.
    runner->SetLayer(11);
    runner->transform().SetLocalPosition({0, 0, 0});
    Step();
    log.clear();
    Physics::IgnoreLayerCollision(first, second);
    runner->transform().SetLocalPosition({5, 0, 0});
    Step(3);
    EXPECT_TRUE(log.empty());
    // Switching the runner to a layer that touches brings the contact.
    runner->SetLayer(9);
    Step();
    EXPECT_EQ(log, (Log{"Runner.Enter:Coin"}));
  }
}

TEST_F(TriggerTest, DisabledVolumeGivesNoContact) {
  coin->GetComponent<Collider>()->SetEnabled(false);
  runner->transform().SetLocalPosition({5, 0, 0});
  Step(2);
  EXPECT_TRUE(log.empty());
  // Neither object moves here: enabling a volume that already overlaps another is enough for an
  // Enter.
  coin->GetComponent<Collider>()->SetEnabled(true);
  Step();
  EXPECT_EQ(log, (Log{"Runner.Enter:Coin"}));
}

TEST_F(TriggerTest, ChildVolumesMoveWithTheirParent) {
  auto& scene = *engine.scenes().active();
  auto& holder = scene.CreateObject("Holder");
  auto& gem = scene.CreateObject("Gem", &holder.transform());
  gem.transform().SetLocalPosition({0, 1, 0});
  gem.AddComponent<Collider>();
  // The gem sits 1 above its holder, so it is now at (-10, 1, 0), far from the runner. Moving the
  // holder to (0, -1, 0) brings the gem to (0, 0, 0), right on it.
  holder.transform().SetLocalPosition({-10, 0, 0});
  Step();
  EXPECT_TRUE(log.empty());
  holder.transform().SetLocalPosition({0, -1, 0});
  Step();
  EXPECT_EQ(log, (Log{"Runner.Enter:Gem"}));
}

TEST_F(TriggerTest, RestingVolumesMovedByCodeAreFoundInTheirNewPlace) {
  // Hidden far away and brought back, as the track does with its pieces.
  coin->transform().SetLocalPosition({-500, -500, -500});
  runner->transform().SetLocalPosition({5, 0, 0});
  Step();
  EXPECT_TRUE(log.empty());
  coin->transform().SetLocalPosition({5.2f, 0, 0});
  Step();
  EXPECT_EQ(log, (Log{"Runner.Enter:Coin"}));

  // A volume too large for the grid's cells is still met everywhere.
  auto& wall = engine.scenes().active()->CreateObject("Wall");
  // The wall reaches 200 from its centre, so it covers 800 to 1200 in x. The runner at (1150, 150,
  // -150) is inside it but far from the centre, where a lookup by centre alone would miss it.
  wall.transform().SetLocalPosition({1000, 0, 0});
  wall.AddComponent<Collider>().size = {400, 400, 400};
  wall.GetComponent<Collider>()->ShapeChanged();
  runner->transform().SetLocalPosition({1150, 150, -150});
  Step();
  // Meeting the wall and leaving the coin happen in the same step, and the Enter is written before
  // the Exit.
  EXPECT_EQ(log, (Log{"Runner.Enter:Coin", "Runner.Enter:Wall", "Runner.Exit:Coin"}));
}

TEST_F(TriggerTest, RaycastFindsTheNearestVolumeOnTheMaskedLayers) {
  Step();
  Physics& physics = engine.scenes().active()->System<Physics>();
  auto hit = physics.Raycast({-10, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->gameObject(), runner);
  // The ray starts at -10 and the runner's near side is at -0.5, which makes 9.5.
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4);
  // Every layer but 11 is left in the mask, so the ray passes through the runner and reaches the
  // coin behind it.
  hit = physics.Raycast({-10, 0, 0}, {1, 0, 0}, 100, ~(1u << 11));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->gameObject(), coin);
  EXPECT_FALSE(physics.Raycast({-10, 0, 0}, {0, 1, 0}, 100));
  // A ray of length 5 ends at -5, short of both volumes.
  EXPECT_FALSE(physics.Raycast({-10, 0, 0}, {1, 0, 0}, 5));
}

}  // namespace
}  // namespace brisko
