/*
 * Checks what happens to the runner on meeting obstacles, coins, power-ups and the cash machine.
 * Some tests call the LerpMover hit methods directly; others place a collider on the runner and
 * step the fixture, so that contact detection makes the call. A test first steps the fixture to
 * get the runner going, then acts, then steps again and reads the mover, the input lock and
 * ScoreManager. Results appear after an exact number of steps, so the step counts are part of what
 * is tested.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/Magnet.h"
#include "game/runner/ObstacleHit.h"
#include "game/runner/PowerUpPickup.h"
#include "game/runner/Rewards.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/int_.h"

namespace brisko {
namespace {

enum class Kind { kPlain, kUnder, kOverOrUnder };

// Calls the mover's method for the kind directly, so the table below tests the survival rule
// without any colliders.
void Hit(LerpMover& lerp, Kind kind) {
  switch (kind) {
    case Kind::kPlain: lerp.HitObstacle(); break;
    case Kind::kUnder: lerp.HitObstacleUnder(); break;
    case Kind::kOverOrUnder: lerp.HitObstacleOverOrUnder(); break;
  }
}

TEST(Hits, SurvivalDependsOnTheObstacleKindAndTheRunnersState) {
  enum class Before { kRunning, kRollFor, kJumpFor, kLeftLaneRollFor };
  struct Case {
    Kind kind;
    Before state;
    int steps;
    // Survival is read from two signs that must agree: no death under way and the input still
    // unlocked.
    bool survives;
  };
  // The rows sit on the edges of each protection: a roll covers its step 29 but no longer its step
  // 30, and a jump still covers its step 49. A plain obstacle kills in every state tried.
  const Case cases[] = {
      {Kind::kPlain, Before::kRunning, 0, false},       {Kind::kPlain, Before::kJumpFor, 10, false},
      {Kind::kPlain, Before::kRollFor, 5, false},       {Kind::kUnder, Before::kRunning, 0, false},
      {Kind::kUnder, Before::kRollFor, 5, true},        {Kind::kUnder, Before::kRollFor, 29, true},
      {Kind::kUnder, Before::kRollFor, 30, false},      {Kind::kUnder, Before::kLeftLaneRollFor, 5, false},
      {Kind::kUnder, Before::kJumpFor, 10, false},      {Kind::kOverOrUnder, Before::kRunning, 0, false},
      {Kind::kOverOrUnder, Before::kJumpFor, 40, true}, {Kind::kOverOrUnder, Before::kJumpFor, 49, true},
      {Kind::kOverOrUnder, Before::kRollFor, 29, true}, {Kind::kOverOrUnder, Before::kRollFor, 30, false},
  };
  int row = 0;
  for (const Case& c : cases) {
    // Each row needs a new fixture, because a death locks the input and stops the runner for
    // whatever follows.
    RunnerFixture f;
    f.Step(20);
    LerpMover& lerp = *f.lerp;
    switch (c.state) {
      case Before::kRunning: break;
      case Before::kRollFor: lerp.RollDown(); break;
      case Before::kJumpFor: lerp.Jump(); break;
      case Before::kLeftLaneRollFor:
        // The lane change is given its ten steps first, since a roll asked for during a change is
        // buffered and would start late. The row shows that the same roll does not save a runner
        // in the left lane.
        lerp.TrackChangeL();
        f.Step(10);
        lerp.RollDown();
        break;
    }
    f.Step(c.steps);
    Hit(lerp, c.kind);
    // A tick count of 0 means that the death has just begun with this hit, so the comparison reads
    // "dying exactly when not surviving".
    EXPECT_EQ(lerp.DieBounce() == 0, !c.survives) << "row " << row;
    EXPECT_EQ(f.input->lockInput, !c.survives) << "row " << row;
    if (!c.survives) {
      EXPECT_EQ(lerp.MAX_VEL, 0) << "row " << row;
    }
    if (c.kind == Kind::kPlain) {
      // With no jump running the count is already at or past kJumpSteps; a hit in mid-jump has to
      // bring it there at once.
      EXPECT_FALSE(lerp.RunToJumpTicks() < LerpMover::kJumpSteps) << "a jump is cut off";
    }
    ++row;
  }
}

// An obstacle volume laid over the runner's place, so the next step's
// contact reports it.
template <class Kind>
Collider& PlaceObstacle(RunnerFixture& f) {
  // The template's Kind is a component type and hides the enum of the same name. That component
  // decides how the runner reacts, while the layer and the collider make the contact happen.
  GameObject& o = f.scene->CreateObject("Hazard");
  o.SetLayer(RunnerFixture::kObstacleLayer);
  Collider& volume = o.AddComponent<Collider>();
  volume.size = Vector3(2, 2, 2);
  o.AddComponent<Kind>();
  o.transform().SetPosition(f.character->position());
  return volume;
}

TEST(Hits, DeathDisablesTheObstacleAndReviveBringsItBackWithAShield) {
  // With no velocity the runner stays where the obstacle is put, so the very next step reports the
  // contact.
  RunnerFixture f({.vel = 0});
  f.Step(20);
  Collider& hazard = PlaceObstacle<ObstacleUnder>(f);
  f.Step();
  ASSERT_EQ(int_::Instance()->other, &hazard);
  EXPECT_FALSE(hazard.enabled());
  EXPECT_EQ(f.lerp->tempOther, &hazard);
  f.Step(10);
  // After ten steps the death bounce has moved the character back by 1; the revive below returns
  // it to 0.
  EXPECT_FLOAT_EQ(f.character->localPosition().x, -1);
  EXPECT_TRUE(f.gameOverPanel->activeSelf()) << "no paid revives: the plain panel";

  f.lerp->LetThereBeLife();
  f.Step(10);
  EXPECT_TRUE(hazard.enabled());
  EXPECT_FALSE(f.gameOverPanel->activeSelf());
  EXPECT_FALSE(f.input->lockInput);
  EXPECT_EQ(f.runnerVolume->gameObject().layer(), LerpMover::kLayerProtected);
  EXPECT_FLOAT_EQ(f.character->localPosition().x, 0);
  f.Step();
  EXPECT_EQ(f.lerp->MAX_VEL, f.lerp->TempMAX_VEL) << "speed returns the step after";
}

TEST(Hits, PlainObstacleHoldsTheRunnersOwnVolume) {
  RunnerFixture f({.vel = 0});
  f.Step(20);
  PlaceObstacle<Obstacle>(f);
  f.Step();
  // Unlike an obstacle one rolls under, a plain one stays enabled here: the runner's own volume is
  // switched off and kept in tempOther instead.
  EXPECT_EQ(f.lerp->tempOther, f.runnerVolume);
  EXPECT_FALSE(f.runnerVolume->enabled());
}

TEST(Hits, ShieldedRunnerDoesNotTouchObstacles) {
  RunnerFixture f({.vel = 0});
  f.Step(20);
  // The shield goes on before the obstacle exists, so no step passes in which an unprotected
  // runner overlaps it.
  f.lerp->HitSheild();
  PlaceObstacle<Obstacle>(f);
  f.Step(5);
  EXPECT_EQ(f.lerp->DieBounce(), LerpMover::kIdle);
}

TEST(Hits, CoinIsWorthTheMultiplierLevel) {
  for (int level : {0, 1, 3, 5}) {
    RunnerFixture f;
    ScoreManager::SetMultiplyVal(level);
    f.Step();
    f.lerp->HitCoin();
    f.lerp->HitCoin();
    // Two coins at level 3 count 6; at level 0 they count nothing, though the hits are still
    // registered.
    EXPECT_EQ(ScoreManager::CoinCount(), 2 * level) << "level " << level;
    EXPECT_EQ(f.lerp->InstructionID, 4);
  }
}

TEST(Hits, MagnetPulledCoinCountsOnceWhenItsFlightEnds) {
  RunnerFixture f({.vel = 0});
  f.Step(20);
  GameObject& coin = f.scene->CreateObject("Coin");
  coin.SetLayer(RunnerFixture::kCoinLayer);
  coin.AddComponent<Collider>().size = Vector3(0.5f, 0.5f, 0.5f);
  coin.AddComponent<Rewards>();
  Magnet& magnet = coin.AddComponent<Magnet>();
  magnet.T = f.character;
  // Starts disabled, so the check after the first step proves that the runner's magnet switched it
  // on.
  magnet.SetEnabled(false);
  // Four units away, out of the runner's direct reach, so the coin can be collected only by being
  // pulled in.
  const Vector3 start = f.character->position() + Vector3(4, 0, 0);
  coin.transform().SetPosition(start);

  f.lerp->HitMagnet();
  f.Step();
  EXPECT_TRUE(magnet.enabled()) << "the magnet's volume starts the flight";
  f.Step(4);
  EXPECT_EQ(ScoreManager::CoinCount(), 0) << "the coin meets the runner while it still flies";
  // The fifth step after the flight began: the coin is counted when the flight ends, not when it
  // first touches the runner. The ten extra steps below make sure it is not counted again.
  f.Step();
  EXPECT_EQ(ScoreManager::CoinCount(), 1);
  EXPECT_FALSE(coin.activeSelf());
  EXPECT_TRUE(glm::length(coin.transform().position() - start) < 1e-4f) << "back at its place for the next lap";
  f.Step(10);
  EXPECT_EQ(ScoreManager::CoinCount(), 1);
}

TEST(Hits, RunnerCollectsACoinDirectly) {
  RunnerFixture f({.vel = 0});
  f.Step(20);
  GameObject& coin = f.scene->CreateObject("Coin");
  coin.SetLayer(RunnerFixture::kCoinLayer);
  coin.AddComponent<Collider>().size = Vector3(0.5f, 0.5f, 0.5f);
  coin.AddComponent<Rewards>();
  // The coin's own magnet stays off, so contact with the runner is the only way it can be counted.
  coin.AddComponent<Magnet>().SetEnabled(false);
  coin.transform().SetPosition(f.character->position());
  f.Step();
  EXPECT_EQ(ScoreManager::CoinCount(), 1);
  EXPECT_FALSE(coin.activeSelf());
}

TEST(Hits, CoinChallengeIsMetOnceOnPassingItsAmount) {
  RunnerFixture f({.review = false});
  f.Step();
  ScoreManager::DailyChallengeID = 3;
  ScoreManager::DailyChallengeAmount = 200;
  // Reaching the amount is not enough: after 200 coins the challenge is still open, and the 201st
  // closes it by setting the id to -1. The fifty after that must not report it again.
  for (int i = 0; i < 200; ++i) f.lerp->HitCoin();
  EXPECT_EQ(ScoreManager::DailyChallengeID, 3);
  f.lerp->HitCoin();
  EXPECT_EQ(ScoreManager::DailyChallengeID, -1);
  for (int i = 0; i < 50; ++i) f.lerp->HitCoin();
  EXPECT_EQ(f.service.challengesCompleted, 1);
}

TEST(Hits, PickupHidesItselfAndStartsItsPowerUp) {
  RunnerFixture f({.vel = 0});
  f.Step(20);
  GameObject& pickup = f.scene->CreateObject("Boost");
  pickup.AddComponent<Collider>().size = Vector3(1, 1, 1);
  pickup.AddComponent<ObBoost>();
  pickup.transform().SetPosition(f.character->position());
  f.Step();
  // A count of 0 means the boost has just started; the pickup is moved far away rather than
  // switched off.
  EXPECT_EQ(f.lerp->BoostTicks(), 0);
  EXPECT_TRUE(glm::length(pickup.transform().position() - Vector3(-500, -500, -500)) < 1e-4f);
}

TEST(Hits, CashMachineStopsTheRunnerAndLocksInput) {
  RunnerFixture f({.review = false});
  f.Step(20);
  EXPECT_FALSE(f.lerp->CallVexaWheel()) << "no cash machine caught yet";
  f.lerp->HitATM();
  EXPECT_EQ(f.lerp->MAX_VEL, 0);
  EXPECT_TRUE(f.input->lockInput);
  EXPECT_TRUE(f.lerp->ATMCaptured());
  // Both values are noted after the stop and must be unchanged a hundred steps later, so the
  // runner does not creep along the path.
  const int index = f.lerp->Index();
  const float t = f.lerp->t;
  f.Step(100);
  EXPECT_EQ(f.lerp->Index(), index);
  EXPECT_EQ(f.lerp->t, t);
}

}  // namespace
}  // namespace brisko
