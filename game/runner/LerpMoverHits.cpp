// What the runner's contacts do: coins, power-ups, the cash machine and the
// three kinds of obstacle.
#include "game/runner/LerpMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/WheelKeyHandler.h"
#include "game/runner/int_.h"

namespace brisko {

namespace {

// Turns the runner's contacts into score and state changes that the fixed steps then play out. A
// timed pickup restarts its timer at 0, while an obstacle that can be dodged first checks the
// roll, the lane or the jump and only then falls through to StartDeath. A death and a cash machine
// both set MAX_VEL to 0, lock input and switch off the pause button's effect.
constexpr int kCoinChallenge = 3;
constexpr int kMaxMultiplier = 5;

}  // namespace

void LerpMover::HitCoin() {
  InstructionID = 4;
  const int multiplier = ScoreManager::MultiplyVal();
  if (multiplier <= kMaxMultiplier) ScoreManager::SetCoinCount(ScoreManager::CoinCount() + multiplier);
  // The total must pass the amount, not just reach it: with 100 asked, a total of 101 completes
  // the challenge. Setting the ID to -1 keeps later coins from completing it again.
  if (ScoreManager::DailyChallengeID == kCoinChallenge &&
      ScoreManager::CoinCount() > ScoreManager::DailyChallengeAmount) {
    ScoreManager::DailyChallengeID = -1;
    mWiring.inputManager->CompleteDailyChallenge();
  }
  ShowCoins();
  RestartHitParticle();
  mWiring.audioManager->Coin_Hit();
}

void LerpMover::HitMagnet() {
  ShowBar(*mWiring.PowerBarMagnet, true);
  mPower.magnetTicks = 0;
  mWiring.MagnetRoot->SetActive(true);
  mWiring.audioManager->PowerUp_Hit();
}

void LerpMover::HitSheild() {
  ShowBar(*mWiring.PowerBarShield, true);
  mPower.shieldTicks = 0;
  SetProtected(true);
  mWiring.audioManager->PowerUp_Hit();
}

void LerpMover::HitBoost() {
  ShowBar(*mWiring.PowerBarBoost, true);
  mPower.boostTicks = 0;
  SetProtected(true);
  Time::timeScale = 2;
  mWiring.audioManager->PowerUp_Hit();
}

void LerpMover::HitATM() {
  // Must be set before CallVexaWheel, which shows nothing without it.
  mStops.isATM_Captured = true;
  mWiring.audioManager->PowerUp_Hit();
  MAX_VEL = 0;
  SetPauseButtonEffect(false);
  LockInput(true);
  CallVexaWheel();
}

bool LerpMover::CallVexaWheel() {
  if (!mStops.isATM_Captured) return false;
  if (mWiring.wheelKeyHandler) mWiring.wheelKeyHandler->ShowButtons();
  mWiring.GameWheel->SetActive(true);
  mWiring.WheelPanel->SetActive(true);
  return true;
}

void LerpMover::HitObstacle() {
  mJump.runToJumpTicks = kIdle;
  StartDeath();
}

void LerpMover::HitObstacleUnder() {
  // currentLane changes only when a lane change ends, so a runner just leaving the centre still
  // counts as central.
  if (mLanes.currentLane == 0 && RollSafe()) return;
  StartDeath();
}

void LerpMover::HitObstacleOverOrUnder() {
  // A jump cut short by JumpDown no longer counts as in the air, even while the character is still
  // dropping.
  if (RollSafe() || InAir()) return;
  StartDeath();
}

void LerpMover::StartDeath() {
  RestartHitParticle();
  SetAnimBool("End", true);
  MAX_VEL = 0;
  if (!mHolder) mHolder = int_::Instance();
  if (mHolder && mHolder->other) {
    mHolder->other->SetEnabled(false);
    // Keeps hold of the collider that was just disabled.
    tempOther = mHolder->other;
  }
  mStops.dieBounce = 0;
  SetPauseButtonEffect(false);
  LockInput(true);
}

void LerpMover::RestartHitParticle() {
  mWiring.HitParticle->Clear();
  mWiring.HitParticle->Play();
}

}  // namespace brisko
