#include "game/runner/LerpMover.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/runner/int_.h"
#include "game/runner/controls/InputManager.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

namespace {

constexpr int kMaxAbilityLevel = 5;
constexpr int kPowerStepsPerLevel = 200;
constexpr int kPowerBaseSteps = 300;
constexpr int kPowerLimitCap = 1300;
constexpr int kPowerLimitFallback = 100;
constexpr int kBoostSlowDownLead = 100;

int PowerUpDuration(int level) { return level * kPowerStepsPerLevel + kPowerBaseSteps; }

// A level outside 0..5 (an edited or corrupted store) counts as 0.
int CheckedLevel(int level) { return level > kMaxAbilityLevel || level < 0 ? 0 : level; }

}  // namespace

// --- creation ---

void LerpMover::Awake() {
  InstructionID = -1;
  mStepCount = 1;
  mTempStepper = 4;
  mObsTopIndex = Random::Range(0, kObstaclesPerSet);
  mPrevObsIndex = mCurrObsIndex = 0;
  mEnvPart_0_Top = 0;
  mEnvPart_1_Top = 2;
  mEnvPart_2_Top = 3;
  mMagnetCount = mShieldCount = mBoostCount = 0;
  mMagnetCountLimit = 3;
  mShieldCountLimit = 9;
  mBoostCountLimit = 12;
  mATM_CountLimit = 18;
  mATM_Count = Random::Range(3, mATM_CountLimit);
  mLap = 0;
  mObsLock_0 = 1;
  mObsLock_1 = 3;

  PreferenceStore& store = GamePrefs();
  mInHelpAds = GetPref(store, prefs::kHelpFlags[0]) == 0;
  mInHelpNormal = GetPref(store, prefs::kHelpFlags[1]) == 0;
  mInHelpForward = GetPref(store, prefs::kHelpFlags[2]) == 0;
  mInHelpBack = GetPref(store, prefs::kHelpFlags[3]) == 0;

  mDieBounce = mRiseUp = kIdle;
  mStopTicks = mRestartTicks = kIdle;
  mJumpDownTicksLIMIT = 10;
  TempMAX_VEL = MAX_VEL;
  mCurrentRotationID = mTempRotationID = mfINTempRotationID = 0;
  mAutoRotInd = 2;
  if (RunningSurfaceMat) RunningSurfaceMat->mainTextureScale = Vector2(1, 1);
  ShowScore(ScoreManager::Distance());
  ShowCoins();
  ScoreManager::IsATM_available = !ScoreManager::isReview;
  SetEnv();
}

// --- first active: the run's motion starts from standstill at point 0 ---

void LerpMover::Start() {
  if (CharacterRenderer) CharacterMaterial = CharacterRenderer->material;
  mJumpDownTicks = mRollForwardTicks = kIdle;
  mRunToRotTicksLIMIT = 50;
  mCurrentLane = 0;
  mWalkToRunTicks = 0;
  mRunToJumpTicks = mRunToChangeLaneTicks = mRunToRotTicks = kIdle;

  mLen = static_cast<int>(PoAry_2.size());
  if (mLen >= 2) StartFirstSegment();
  SetAnimBool("Start", true);
  MAX_VEL = 0;
  mMAX_VEL_Tick = TempMAX_VEL / kRampSteps;
  if (mCamT) {
    mCamX = mCamT->localPosition().x;
    mCamZ = mCamT->localPosition().z;
  }

  mMagnetTicks = mBoostTicks = mShieldTicks = kPowerIdle;
  ScoreManager::SetMultiplyVal(CheckedLevel(ScoreManager::MultiplyVal()));
  ScoreManager::SetShieldVal(CheckedLevel(ScoreManager::ShieldVal()));
  ScoreManager::SetMagnetVal(CheckedLevel(ScoreManager::MagnetVal()));
  ScoreManager::SetBoostVal(CheckedLevel(ScoreManager::BoostVal()));
  mMagnetTicksLimit = PowerUpDuration(ScoreManager::MagnetVal());
  mBoostTicksLimit = PowerUpDuration(ScoreManager::BoostVal());
  mShieldTicksLimit = PowerUpDuration(ScoreManager::ShieldVal());
  mHolder = int_::Instance();
}

void LerpMover::StartFirstSegment() {
  St = PoAry_2[0];
  Ed = PoAry_2[1];
  minAngle = 90;
  SetMaxAngle(Ed - St);
  t = 0;
  angle = 0;
  mIndex = 2 % mLen;
  SetStepSizes();
}

// --- each fixed step ---

void LerpMover::FixedUpdate() {
  StepPowerUps();
  StepPause();
  mA = MAX_VEL;
  mStepSiz = mTStepSiz * mA;
  SetAnimFloat("Speed", mA * 0.04f);
  StepRamp();
  StepJump();
  StepLaneChange();
  StepRoll();
  StepTrackTurn();
  StepPath();
  StepDeath();
  StepRevive();
}

void LerpMover::StepPowerUps() {
  if (mMagnetTicksLimit > kPowerLimitCap) mMagnetTicksLimit = kPowerLimitFallback;
  if (mBoostTicksLimit > kPowerLimitCap) mBoostTicksLimit = kPowerLimitFallback;
  if (mShieldTicksLimit > kPowerLimitCap) mShieldTicksLimit = kPowerLimitFallback;
  if (InputLocked()) return;

  if (mMagnetTicks < mMagnetTicksLimit) {
    ++mMagnetTicks;
    SetBarFill(PowerBarMagnet, mMagnetTicks, mMagnetTicksLimit);
    if (mMagnetTicks == mMagnetTicksLimit) {
      ShowBar(PowerBarMagnet, false);
      if (MagnetRoot) MagnetRoot->SetActive(false);
    }
  }
  if (mBoostTicks < mBoostTicksLimit) {
    ++mBoostTicks;
    SetBarFill(PowerBarBoost, mBoostTicks, mBoostTicksLimit);
    if (mBoostTicks + kBoostSlowDownLead == mBoostTicksLimit) Time::timeScale = 1;
    if (mBoostTicks == mBoostTicksLimit) {
      ShowBar(PowerBarBoost, false);
      if (mShieldTicks >= mShieldTicksLimit) SetProtected(false);
    }
  }
  if (mShieldTicks < mShieldTicksLimit) {
    ++mShieldTicks;
    SetBarFill(PowerBarShield, mShieldTicks, mShieldTicksLimit);
    if (mShieldTicks == mShieldTicksLimit) {
      ShowBar(PowerBarShield, false);
      if (mBoostTicks >= mBoostTicksLimit) SetProtected(false);
    }
  }
}

void LerpMover::StepPause() {
  if (mStopTicks < 10) {
    mStopTicks = kIdle;
    MAX_VEL = 0;
    Time::timeScale = 0;
  } else if (mRestartTicks <= 39) {
    MAX_VEL = TempMAX_VEL;
    SetPauseButtonEffect(true);
    mRestartTicks = kIdle;
  }
}

void LerpMover::StepRamp() {
  if (mWalkToRunTicks > kRampSteps - 1) return;
  ++mWalkToRunTicks;
  MAX_VEL += mMAX_VEL_Tick;
  if (mWalkToRunTicks == kRampSteps) {
    MAX_VEL = TempMAX_VEL;
    mAnimationStateID = 0;
    SetAnimBool("Start", false);
  }
}

void LerpMover::StepPath() {
  if (mLen < 2 || !V) return;
  t += mStepSiz;
  if (t < 1) {
    const Vector2 p = St + (Ed - St) * t;
    V->SetLocalPosition(Vector3(p, 0));
    angle = LerpAngle(minAngle, maxAngle, t);
    V->SetLocalEulerAngles(Vector3(0, 0, angle));
    return;
  }
  // The next segment starts from where the follower stands; this step
  // does not move it.
  t = 0;
  St = Vector2(V->localPosition());
  Ed = PoAry_2[static_cast<size_t>(mIndex)];
  minAngle = angle;
  PositionForFuture(mIndex);
  SetMaxAngle(Ed - St);
  mIndex = (mIndex + 1) % mLen;
  SetStepSizes();
}

void LerpMover::StepDeath() {
  if (mDieBounce > 9) return;
  const int k = ++mDieBounce;
  const float x = static_cast<float>(k) / 10.0f;
  const float u = Smooth(x);
  if (mCamT) {
    mCamT->SetLocalPosition(Vector3(mCamX + mCamMoveVal - 1.2f * u, 0, mCamZ));
    const float wobble = 8.0f * (10.66667f * x - 32.0f * x * x + 21.33333f * x * x * x) - 90.0f;
    mCamT->SetLocalEulerAngles(Vector3(mCurrentLane * -25.0f, 80, wobble));
  }
  if (k < 10) {
    SetLocal(RunnerT, Vector3(-u, mCurrentLane, (1 - u) * mJumpVal - 2.8f));
    SetLocal(ShadowT, Vector3(-0.5f * u, mCurrentLane, -2.5f));
    return;
  }
  SetLocal(RunnerT, Vector3(-1, mCurrentLane, -2.8f));
  SetLocal(ShadowT, Vector3(-1, mCurrentLane, -2.5f));
  GameOverUI();
}

void LerpMover::StepRevive() {
  if (mRiseUp > 9) return;
  const int k = ++mRiseUp;
  const float u = 1 - Smooth(static_cast<float>(k) / 10.0f);
  if (mCamT) mCamT->SetLocalPosition(Vector3(mCamX + mCamMoveVal - 1.2f * u, 0, mCamZ));
  if (k < 10) return;

  SetAnimBool("Rise", false);
  mJumpVal = mCamMoveVal = mCamMoveValT = 0;
  if (mCamT) {
    mCamT->SetLocalPosition(Vector3(mCamX, 0, mCamZ));
    mCamT->SetLocalEulerAngles(Vector3(mCurrentLane * -25.0f, 80, -90));
  }
  PlaceCharacter(mCurrentLane, 0);
  mRunToJumpTicks = mRunToChangeLaneTicks = kIdle;
  if (GameOverPanelTemp) GameOverPanelTemp->SetActive(false);
  if (mTutorialHidden) TutorialPrompt->SetActive(true);
  mTutorialHidden = false;
  ShowCharacter(true);
  HitSheild();
  if (tempOther) tempOther->SetEnabled(true);
  SetPauseButtonEffect(true);
  mRestartTicks = 0;
  LockInput(false);
}

// --- segment helpers ---

void LerpMover::SetMaxAngle(Vector2 d) {
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  float unsignedAngle = 0;
  if (length > 1e-15f) {
    const float c = std::fmax(-1.0f, std::fmin(1.0f, d.x / length));
    unsignedAngle = std::acos(c) * 57.29578f;
  }
  // The sign is that of the cross product (1, 0, 0) x (d, 0).
  mSign = d.y < 0 ? -1.0f : 1.0f;
  maxAngle = unsignedAngle * mSign;
  AngVec = Vector3(d, 0);
}

void LerpMover::SetStepSizes() {
  const Vector2 d = Ed - St;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  mTStepSiz = length > 0 ? Vel / length : 1.0f;
  mStepSiz = mTStepSiz * mA;
}

// --- small scene helpers ---

void LerpMover::SetLocal(Transform* transform, Vector3 position) {
  if (transform) transform->SetLocalPosition(position);
}

void LerpMover::PlaceCharacter(float lane, float height) {
  SetLocal(RunnerT, Vector3(0, lane, height - 2.8f));
  SetLocal(ShadowT, Vector3(0, lane, -2.5f));
}

void LerpMover::PlaceCamera() {
  if (mCamT) mCamT->SetLocalPosition(Vector3(mCamX + mCamMoveVal, 0, mCamZ));
}

void LerpMover::SetAnimFloat(std::string_view name, float value) {
  if (RunAni) RunAni->SetFloat(name, value);
}

void LerpMover::SetAnimInt(std::string_view name, int value) {
  if (RunAni) RunAni->SetInteger(name, value);
}

void LerpMover::SetAnimBool(std::string_view name, bool value) {
  if (RunAni) RunAni->SetBool(name, value);
}

void LerpMover::ShowCharacter(bool shown) {
  if (CharacterRenderer) CharacterRenderer->SetEnabled(shown);
}

void LerpMover::SetProtected(bool on) {
  if (RunnerCollider) RunnerCollider->gameObject().SetLayer(on ? kLayerProtected : kLayerNormal);
  if (CharacterRenderer) CharacterRenderer->material = on ? ShieldMaterial : CharacterMaterial;
}

void LerpMover::ShowBar(Image* bar, bool shown) {
  if (!bar) return;
  if (shown) bar->fillAmount = 1;
  bar->gameObject().SetActive(shown);
}

void LerpMover::SetBarFill(Image* bar, int ticks, int limit) {
  if (bar && limit > 0) bar->fillAmount = static_cast<float>(limit - ticks) / static_cast<float>(limit);
}

void LerpMover::ShowScore(int distance) {
  if (ScoreTXT) ScoreTXT->text = std::to_string(distance);
}

void LerpMover::ShowCoins() {
  if (CoinTXT) CoinTXT->text = std::to_string(ScoreManager::CoinCount());
}

bool LerpMover::InputLocked() const { return inputManager && inputManager->lockInput; }

void LerpMover::LockInput(bool on) {
  if (inputManager) inputManager->lockInput = on;
}

void LerpMover::SetPauseButtonEffect(bool on) {
  if (PauseButtonEffect) PauseButtonEffect->SetEnabled(on);
}

}  // namespace brisko
