/*
 * Checks what happens around a run rather than during it: dying, saving, pausing, restarting and
 * the help switch. Each test builds a RunnerFixture, changes score state after that because the
 * fixture's constructor resets it, and then steps the scene. Results are read from the panels, the
 * LerpMover and the stored prefs.
 */
#include <gtest/gtest.h>

#include "RunnerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/GamePrefs.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"

namespace brisko {
namespace {

// Kills the runner directly, without needing an obstacle in its way. The ten steps give the death
// time to reach its panel and its saving, which the callers check straight afterwards.
void DieNow(RunnerFixture& f) {
  f.lerp->HitObstacle();
  f.Step(10);
}

TEST(RunFlow, GameOverOffersTheFirstKindOfStoredLife) {
  struct Case {
    int drawPoint, dataPack, scratchCard;
    bool offer;
    InputManager::RevType kind;
  };
  // The order of kinds decides, not the amounts: draw points come before data packs, and those
  // before scratch cards. The kind in the last row is never compared, as nothing is offered there.
  const Case cases[] = {
      {1, 1, 1, true, InputManager::RevType::DrawPoints},
      {0, 2, 1, true, InputManager::RevType::DataPack},
      {0, 0, 3, true, InputManager::RevType::ScratchCard},
      {0, 0, 0, false, InputManager::RevType::ScratchCard},
  };
  for (const Case& c : cases) {
    RunnerFixture f;
    ScoreManager::SetDrawPointReviveCount(c.drawPoint);
    ScoreManager::SetDataPackReviveCount(c.dataPack);
    ScoreManager::SetScractchCardReviveCount(c.scratchCard);
    // Starts from a fixed kind, so the draw point and scratch card rows show that dying replaces
    // it.
    f.input->revType = InputManager::RevType::DataPack;
    f.Step(20);
    DieNow(f);
    EXPECT_EQ(f.revivePanel->activeSelf(), c.offer);
    EXPECT_EQ(f.gameOverPanel->activeSelf(), !c.offer);
    EXPECT_EQ(f.lerp->GameOverPanelTemp, c.offer ? f.revivePanel : f.gameOverPanel);
    if (c.offer) {
      EXPECT_EQ(f.input->revType, c.kind);
    }
  }
}

TEST(RunFlow, GameOverSavesLanguageSwitchesAndCoinHash) {
  RunnerFixture f;
  ScoreManager::LanID = 2;
  ScoreManager::MUSIC_OFF = true;
  ScoreManager::SetRemainingCoinCount(1234);
  f.Step(20);
  DieNow(f);
  // The default of -1 tells a missing key from a stored 0. The sound switch was left off by the
  // fixture's reset, hence 0, while music was set to 1.
  EXPECT_EQ(GamePrefs().GetInt("L_V", -1), 2);
  EXPECT_EQ(GamePrefs().GetInt("SF_V", -1), 0);
  EXPECT_EQ(GamePrefs().GetInt("MU_V", -1), 1);
  EXPECT_EQ(GamePrefs().GetString("A_V"), CoinCountHash(f.settings, 1234));
}

TEST(RunFlow, GoingToTheBackgroundStoresTheSavedValuesHash) {
  RunnerFixture f;
  f.Step();
  // Changed after the first step, so the hash stored on pause has to cover the prefs as they are
  // at that moment.
  GamePrefs().SetInt("R_C", 77);
  f.scene->SendApplicationPause(true);
  EXPECT_EQ(GamePrefs().GetString("M_H"), SavedValuesHash(f.settings, GamePrefs()));
  EXPECT_FALSE(GamePrefs().GetString("M_H").empty());
}

TEST(RunFlow, PlayFromBeginningStandsStillUntilUnpausedThenRunsAtFullSpeed) {
  RunnerFixture f({.vel = 0.3f, .maxVel = 1.5f});
  f.Step(200);
  // Leaves lane 0 first, so the restart has a lane change to undo.
  f.lerp->TrackChangeL();
  f.Step(10);
  f.lerp->PlayFromBeginning();
  f.Step();
  // Taken one step after the restart; a hundred further steps must not move the follower from
  // here.
  const Vector3 place = f.follower->localPosition();
  EXPECT_EQ(f.lerp->CurrentLane(), 0);
  EXPECT_EQ(f.lerp->Index(), 2);
  f.Step(100);
  EXPECT_EQ(f.lerp->MAX_VEL, 0);
  EXPECT_EQ(f.follower->localPosition(), place);

  f.lerp->UNpause();
  f.Step();
  EXPECT_EQ(f.lerp->MAX_VEL, 1.5f) << "no start-up ramp";
  // The speed limit is back after one step, but the effective speed and the movement are checked
  // one step later.
  f.Step();
  EXPECT_EQ(f.lerp->EffectiveSpeed(), 1.5f);
  EXPECT_NE(f.follower->localPosition(), place);
}

TEST(RunFlow, ReplayRestartsFromStandstillWithTheRamp) {
  RunnerFixture f({.vel = 0.3f, .maxVel = 1.4f});
  f.Step(200);
  f.lerp->ReplayGame();
  f.Step();
  EXPECT_NEAR(f.lerp->MAX_VEL, 0.1f, 1e-5f);
  // With the step above this makes fourteen, which fits a rise of 0.1 per step up to 1.4.
  f.Step(13);
  EXPECT_EQ(f.lerp->MAX_VEL, 1.4f);
}

TEST(RunFlow, ReplayLeavesRunningPowerUpTimersWhereTheyWere) {
  RunnerFixture f;
  f.Step(20);
  f.lerp->HitMagnet();
  f.lerp->HitSheild();
  f.Step(50);
  f.lerp->ReplayGame();
  // Read before any step, so the replay itself must leave both timers at 50. The next step then
  // counts on to 51 instead of starting over.
  EXPECT_EQ(f.lerp->MagnetTicks(), 50);
  EXPECT_EQ(f.lerp->ShieldTicks(), 50);
  EXPECT_TRUE(f.magnetRoot->activeSelf());
  f.Step();
  EXPECT_EQ(f.lerp->MagnetTicks(), 51);
}

TEST(RunFlow, ResetPutsTheRunBackAtPointZero) {
  // The high speed carries the run far from its start, so the path, range and rotation values have
  // something to be reset from.
  RunnerFixture f({.vel = 1000});
  f.Step(150);
  // Mid-jump and mid-lane-change: the replay lands the character in lane 0.
  f.lerp->Jump();
  f.lerp->TrackChangeL();
  f.Step(5);
  f.lerp->ReplayGame();
  // No step runs between the replay and these checks, so the reset has to be complete when
  // ReplayGame returns.
  EXPECT_EQ(f.lerp->JumpVal(), 0);
  EXPECT_EQ(f.lerp->CurrentLane(), 0);
  EXPECT_EQ(f.lerp->CurPathId, 0);
  EXPECT_EQ(f.lerp->NxtPathID, 1);
  EXPECT_EQ(f.lerp->RangeStart(), 0);
  EXPECT_EQ(f.lerp->RangeEnd(), 4);
  EXPECT_EQ(f.follower->localPosition(), Vector3(RunnerFixture::LoopPoints()[0], 0));
  // The index is 2 even though the follower stands on point 0.
  EXPECT_EQ(f.lerp->Index(), 2);
  EXPECT_EQ(f.lerp->CurrentRotationID(), 0);
  EXPECT_EQ(LerpMover::Instance(), f.lerp);
  f.Step(20);
  EXPECT_EQ(f.lerp->JumpVal(), 0) << "neither the jump nor the lane change goes on";
  EXPECT_EQ(f.lerp->CurrentLane(), 0);
  // Lane 0 without a jump puts the character at y 0 and z -2.8 within its frame.
  EXPECT_FLOAT_EQ(f.character->localPosition().y, 0);
  EXPECT_FLOAT_EQ(f.character->localPosition().z, -2.8f);
}

TEST(RunFlow, HelpSwitchWritesAllFourKeys) {
  RunnerFixture f;
  f.lerp->HelpActivate(false);
  // The stored value is the reverse of the argument: switching help off writes 1, switching it on
  // writes 0.
  for (const char* key : {"0", "1", "2", "3"}) EXPECT_EQ(GamePrefs().GetInt(key, -1), 1) << key;
  EXPECT_FALSE(f.lerp->HelpOn());
  f.lerp->HelpActivate(true);
  for (const char* key : {"0", "1", "2", "3"}) EXPECT_EQ(GamePrefs().GetInt(key, -1), 0) << key;
  EXPECT_TRUE(f.lerp->HelpOn());
}

}  // namespace
}  // namespace brisko
