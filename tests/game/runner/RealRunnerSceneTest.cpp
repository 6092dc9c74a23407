#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RunnerFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDriver.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/AutoRotatePortal.h"
#include "game/runner/LerpMover.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {
namespace {

// The built runner scene, played without input in review mode. A shield
// renewed well before it runs out keeps the runner alive for whole laps.
class RealRunnerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameStateForTest(/*review=*/true);
    Random::InitState(21);
    RegisterRunnerScene(engine.scenes());
    ASSERT_TRUE(engine.scenes().LoadNow(ToInt(SceneIndex::kRunner)));
    lerp = LerpMover::Instance();
    ASSERT_NE(lerp, nullptr);
  }
  void TearDown() override { engine.Shutdown(); }
  // One fixed step per frame.
  void Frame() { engine.Frame(Time::fixedDeltaTime / (Time::timeScale > 0 ? Time::timeScale : 1)); }
  void WaitForTheRun() {
    for (int frame = 0; frame < 400 && !lerp->isActiveAndEnabled(); ++frame) Frame();
    ASSERT_TRUE(lerp->isActiveAndEnabled()) << "the countdown enables the runner";
  }

  Engine engine;
  LerpMover* lerp = nullptr;
};

TEST_F(RealRunnerScene, ShieldedLapsSwitchTwelveTimesWithTheGateAtNinetySix) {
  WaitForTheRun();
  ASSERT_EQ(lerp->Len(), 113);
  std::vector<int> switches;
  std::vector<int> gates;
  const Vector3 gatePlace = lerp->GatePlace;
  int frames = 0;
  while (switches.size() < 36 && frames < 60000) {
    if (frames % 200 == 0) lerp->HitSheild();
    const int index = lerp->Index();
    const int stepCount = lerp->StepCount();
    const bool gateAway = glm::length(lerp->wiring().Gate->position() - gatePlace) > 1e-3f;
    Frame();
    ++frames;
    if (lerp->StepCount() != stepCount) switches.push_back(index);
    if (gateAway && glm::length(lerp->wiring().Gate->position() - gatePlace) < 1e-3f) gates.push_back(index);
    ASSERT_EQ(lerp->DieBounce(), LerpMover::kIdle) << "no death while shielded";
  }
  ASSERT_EQ(switches.size(), 36u);
  const int expected[] = {2, 11, 21, 30, 39, 49, 58, 67, 77, 87, 96, 106};
  for (size_t i = 0; i < switches.size(); ++i) EXPECT_EQ(switches[i], expected[i % 12]) << "switch " << i;
  EXPECT_EQ(gates, (std::vector<int>{96, 96, 96}));
  EXPECT_GE(ScoreManager::Distance(), 3 * 113 - 10);
}

TEST_F(RealRunnerScene, UnshieldedRunnerStandingInTheMiddleLaneDiesAtAnObstacle) {
  WaitForTheRun();
  int frames = 0;
  while (lerp->DieBounce() == LerpMover::kIdle && frames < 20000) {
    Frame();
    ++frames;
  }
  ASSERT_LT(frames, 20000) << "some obstacle stands in the middle lane";
  EXPECT_EQ(lerp->wiring().ScoreTXT->text, std::to_string(ScoreManager::Distance()) + " m")
      << "the HUD shows the score the score screen counts up to";
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_EQ(lerp->MAX_VEL, 0);
  ASSERT_NE(lerp->GameOverPanelTemp, nullptr);
  EXPECT_TRUE(lerp->GameOverPanelTemp->activeSelf());
  const int index = lerp->Index();
  // No key brings the runner back: a life is paid for on the panel.
  {
    UiDriver keys(engine);
    keys.PressKey(KeyCode::kR);
  }
  EXPECT_EQ(lerp->RiseUp(), LerpMover::kIdle) << "a key started a rise";
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(lerp->Index(), index) << "a dead runner does not move";
  EXPECT_TRUE(lerp->GameOverPanelTemp->activeSelf());

  lerp->LetThereBeLife();
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_EQ(lerp->MAX_VEL, lerp->TempMAX_VEL);
  EXPECT_FALSE(lerp->GameOverPanelTemp->activeSelf());
}

// Counts the runner's entries into the volume it sits on.
class EntryCounter : public Component {
 public:
  void OnTriggerEnter(Collider& other) override {
    if (other.gameObject().CompareTag("R")) ++entries;
  }
  void OnTriggerExit(Collider& other) override {
    if (other.gameObject().CompareTag("R")) ++exits;
  }
  int entries = 0;
  int exits = 0;
};

TEST_F(RealRunnerScene, ATurnPortalTravellingWithTheRunnerStaysInContactAndTurnsNoMore) {
  AutoRotatePortal* portal = nullptr;
  engine.scenes().active()->ForEachComponent([&](Component& c) {
    if (auto* p = dynamic_cast<AutoRotatePortal*>(&c)) portal = p;
  });
  ASSERT_NE(portal, nullptr);
  auto& counter = portal->gameObject().AddComponent<EntryCounter>();
  WaitForTheRun();
  // Where a passed portal goes: under the runner's follower, at its local placement.
  portal->transform().SetParent(lerp->wiring().V, false);
  int turns = 0;
  // Unshielded, as a shield moves the runner to a layer that meets no obstacle.
  // Volumes around the runner are switched off and on as the track is built.
  for (int frame = 0; frame < 6000 && lerp->DieBounce() == LerpMover::kIdle; ++frame) {
    const int before = lerp->CurrentRotationID();
    Frame();
    if (lerp->CurrentRotationID() != before) ++turns;
  }
  EXPECT_GT(ScoreManager::Distance(), 5) << "the runner ran on with the portal";
  EXPECT_EQ(counter.entries, 1);
  EXPECT_EQ(counter.exits, 0);
  EXPECT_EQ(turns, 0);
}

}  // namespace
}  // namespace brisko
