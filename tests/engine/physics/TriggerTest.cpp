#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "tests/engine/core/Recorder.h"

namespace brisko {
namespace {

using testing::Recorder;
using Log = std::vector<std::string>;

class TriggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
    Step();
    log.clear();
  }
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
  wall.transform().SetLocalPosition({1000, 0, 0});
  wall.AddComponent<Collider>().size = {400, 400, 400};
  wall.GetComponent<Collider>()->ShapeChanged();
  runner->transform().SetLocalPosition({1150, 150, -150});
  Step();
  EXPECT_EQ(log, (Log{"Runner.Enter:Coin", "Runner.Enter:Wall", "Runner.Exit:Coin"}));
}

TEST_F(TriggerTest, RaycastFindsTheNearestVolumeOnTheMaskedLayers) {
  Step();
  Physics& physics = engine.scenes().active()->System<Physics>();
  auto hit = physics.Raycast({-10, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->gameObject(), runner);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4);
  hit = physics.Raycast({-10, 0, 0}, {1, 0, 0}, 100, ~(1u << 11));
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->gameObject(), coin);
  EXPECT_FALSE(physics.Raycast({-10, 0, 0}, {0, 1, 0}, 100));
  EXPECT_FALSE(physics.Raycast({-10, 0, 0}, {1, 0, 0}, 5));
}

// Switches its own volume off when the runner meets it, as a picked-up coin does.
class PickedUp : public Component {
 public:
  void OnTriggerEnter(Collider&) override { gameObject().SetActive(false); }
};

// Moves its object along x every fixed step, as the runner's path follower does.
class Carrier : public Component {
 public:
  void FixedUpdate() override { transform().SetLocalPosition(transform().localPosition() + Vector3(0.5f, 0, 0)); }
};

TEST_F(TriggerTest, VolumesCarriedByAMovingParentStayInContactWhileNeighboursAreSwitchedOff) {
  // A gate re-parented under the carrier that also carries the runner, as the
  // turn portal joins the runner's follower: it must never part from the
  // runner, even while coins in its cells are picked up (switched off).
  auto& scene = *engine.scenes().active();
  auto& carrier = scene.CreateObject("Carrier");
  carrier.transform().SetLocalPosition({0, 4, 4});
  runner->transform().SetParent(&carrier.transform(), false);
  runner->transform().SetLocalPosition({0, 0, 0});
  for (int i = 0; i < 40; ++i) {
    auto& pickup = scene.CreateObject("Pickup");
    // Inside one grid cell across, so the runner meets the gate in one cell only.
    pickup.transform().SetLocalPosition({0.5f * static_cast<float>(i), 4, 4});
    pickup.AddComponent<Collider>();
    pickup.AddComponent<PickedUp>();
  }
  // Listed after the pickups in the cells they share.
  auto& gate = scene.CreateObject("Gate");
  gate.AddComponent<Collider>().size = {2, 2, 2};
  gate.GetComponent<Collider>()->ShapeChanged();
  gate.transform().SetParent(&carrier.transform(), false);
  coin->SetActive(false);
  carrier.AddComponent<Carrier>();
  Step(60);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Runner.Enter:Gate"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Runner.Exit:Gate"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Runner.Enter:Pickup"), 40);
}

TEST_F(TriggerTest, AVolumeMovedWithItsParentDuringAFixedStepIsMetInThatStep) {
  auto& scene = *engine.scenes().active();
  auto& holder = scene.CreateObject("Holder");
  auto& gem = scene.CreateObject("Gem", &holder.transform());
  gem.AddComponent<Collider>();
  holder.transform().SetLocalPosition({-10, 0, 0});
  holder.AddComponent<Carrier>();
  runner->transform().SetLocalPosition({-9.5f, 0, 0});
  Step();
  // The holder moved to -9.5 in this step's FixedUpdate; the contact is seen at once.
  EXPECT_EQ(log, (Log{"Runner.Enter:Gem"}));
}

}  // namespace
}  // namespace brisko
