// What the runner's contacts do: coins, power-ups, the cash machine and the
// three kinds of obstacle.
#include "game/runner/LerpMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "game/runner/int_.h"
#include "game/common/sound/AudioManager.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/WheelKeyHandler.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

namespace {

constexpr int kCoinChallenge = 3;
constexpr int kMaxMultiplier = 5;

}  // namespace

void LerpMover::HitCoin() {
  InstructionID = 4;
  const int multiplier = ScoreManager::MultiplyVal();
  if (multiplier <= kMaxMultiplier) ScoreManager::SetCoinCount(ScoreManager::CoinCount() + multiplier);
  if (ScoreManager::DailyChallengeID == kCoinChallenge &&
      ScoreManager::CoinCount() > ScoreManager::DailyChallengeAmount) {
    ScoreManager::DailyChallengeID = -1;
    if (inputManager) inputManager->CompleteDailyChallenge();
  }
  ShowCoins();
  RestartHitParticle();
  if (audioManager) audioManager->Coin_Hit();
}

void LerpMover::HitMagnet() {
  ShowBar(PowerBarMagnet, true);
  mMagnetTicks = 0;
  if (MagnetRoot) MagnetRoot->SetActive(true);
  if (audioManager) audioManager->PowerUp_Hit();
}

void LerpMover::HitSheild() {
  ShowBar(PowerBarShield, true);
  mShieldTicks = 0;
  SetProtected(true);
  if (audioManager) audioManager->PowerUp_Hit();
}

void LerpMover::HitBoost() {
  ShowBar(PowerBarBoost, true);
  mBoostTicks = 0;
  SetProtected(true);
  Time::timeScale = 2;
  if (audioManager) audioManager->PowerUp_Hit();
}

void LerpMover::HitATM() {
  mIsATM_Captured = true;
  if (audioManager) audioManager->PowerUp_Hit();
  MAX_VEL = 0;
  SetPauseButtonEffect(false);
  LockInput(true);
  CallVexaWheel();
}

bool LerpMover::CallVexaWheel() {
  if (!mIsATM_Captured) return false;
  if (wheelKeyHandler) wheelKeyHandler->ShowButtons();
  if (GameWheel) GameWheel->SetActive(true);
  if (WheelPanel) WheelPanel->SetActive(true);
  return true;
}

void LerpMover::HitObstacle() {
  mRunToJumpTicks = kIdle;
  StartDeath();
}

void LerpMover::HitObstacleUnder() {
  if (mCurrentLane == 0 && RollSafe()) return;
  StartDeath();
}

void LerpMover::HitObstacleOverOrUnder() {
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
    tempOther = mHolder->other;
  }
  mDieBounce = 0;
  SetPauseButtonEffect(false);
  LockInput(true);
}

void LerpMover::RestartHitParticle() {
  if (!HitParticle) return;
  HitParticle->Clear();
  HitParticle->Play();
}

}  // namespace brisko
