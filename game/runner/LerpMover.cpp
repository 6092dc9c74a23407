/*
 * Moves the runner along the path in PoAry_2 and runs the timed effects of a run: power-ups,
 * pause, speed ramp, death and revival. Awake checks the wiring and saves the full speed, Start
 * resets the motion and enters the first segment, and FixedUpdate then calls the Step methods in a
 * set order on the same state. Several effects are tick counters that are set to 0 to begin and to
 * kIdle to rest. The required parts are used without a null test after Awake, which switches the
 * component off when one is missing.
 */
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
#include "game/common/state/PrefKeys.h"
#include "game/common/state/RunEarnings.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/int_.h"

namespace brisko {

namespace {

constexpr int kMaxAbilityLevel = 5;
constexpr int kPowerStepsPerLevel = 200;
constexpr int kPowerBaseSteps = 300;
constexpr int kPowerLimitCap = 1300;
constexpr int kPowerLimitFallback = 100;
constexpr int kBoostSlowDownLead = 100;

// Level 0 lasts 300 steps and level 5 lasts 5 * 200 + 300 = 1300, just at kPowerLimitCap, so a
// checked level is not cut by the cap.
int PowerUpDuration(int level) { return level * kPowerStepsPerLevel + kPowerBaseSteps; }

// A level outside 0..5 (an edited or corrupted store) counts as 0.
int CheckedLevel(int level) { return level > kMaxAbilityLevel || level < 0 ? 0 : level; }

}  // namespace

// --- creation ---

void LerpMover::Awake() {
  // Every runner scene is a new run: whichever way the last one was left
  // kept its earnings (InputManager::KeepRun, the score screen).
  StartFreshRun();
  // Off when a part is missing: its frames would reach for it.
  if (!WiringComplete()) {
    SetEnabled(false);
    return;
  }
  // Every other value starts as the state's members say.
  mSchedule.obsTopIndex = Random::Range(0, kObstaclesPerSet);
  mSchedule.atmCount = Random::Range(3, kCashMachineEvery);

  PreferenceStore& store = GamePrefs();
  mHelp.ads = GetPref(store, prefs::kHelpFlags[0]) == 0;
  mHelp.normal = GetPref(store, prefs::kHelpFlags[1]) == 0;
  mHelp.forward = GetPref(store, prefs::kHelpFlags[2]) == 0;
  mHelp.back = GetPref(store, prefs::kHelpFlags[3]) == 0;

  // Start and StepPause set MAX_VEL to 0, so the full speed is kept here for StepRamp and
  // StepPause to restore.
  TempMAX_VEL = MAX_VEL;
  if (mWiring.RunningSurfaceMat) mWiring.RunningSurfaceMat->mainTextureScale = Vector2(1, 1);
  ShowScore(ScoreManager::Distance());
  ShowCoins();
  ScoreManager::IsATM_available = !ScoreManager::isReview;
  SetEnv();
}

bool LerpMover::WiringComplete() const {
  const Wiring& w = mWiring;
  // Every missing one is named, not just the first.
  bool complete = RequiredAll({
      {w.V, "V"},
      {w.RunnerRoot, "RunnerRoot"},
      {w.RunnerT, "RunnerT"},
      {w.ShadowT, "ShadowT"},
      {w.mCamT, "mCamT"},
      {w.RunnerCollider, "RunnerCollider"},
      {w.MagnetRoot, "MagnetRoot"},
      {w.HitParticle, "HitParticle"},
      {w.MagnetT, "MagnetT"},
      {w.ShieldT, "ShieldT"},
      {w.BoostT, "BoostT"},
      {w.ATM_T, "ATM_T"},
      {w.Gate, "Gate"},
      {w.PowerBarMagnet, "PowerBarMagnet"},
      {w.PowerBarBoost, "PowerBarBoost"},
      {w.PowerBarShield, "PowerBarShield"},
      {w.ScoreTXT, "ScoreTXT"},
      {w.CoinTXT, "CoinTXT"},
      {w.PauseButtonEffect, "PauseButtonEffect"},
      {w.GoalTxt, "GoalTxt"},
      {w.GameOverPanel, "GameOverPanel"},
      {w.GameOverPanelRevive, "GameOverPanelRevive"},
      {w.TutorialPrompt, "TutorialPrompt"},
      {w.GameWheel, "GameWheel"},
      {w.WheelPanel, "WheelPanel"},
      {w.inputManager, "inputManager"},
      {w.audioManager, "audioManager"},
  });
  // The call stands left of && so that it still runs after an earlier failure; otherwise the short
  // circuit would leave its missing parts unnamed.
  complete = RequiredEach(w.PathAryPaches, "PathAryPaches") && complete;
  complete = RequiredEach(w.EnvObs, "EnvObs") && complete;
  complete = RequiredEach(w.ObsList, "ObsList") && complete;
  return complete;
}

// --- first active: the run's motion starts from standstill at point 0 ---

void LerpMover::Start() {
  // Kept so that SetProtected can put the character's own material back.
  if (CharacterRenderer) CharacterMaterial = CharacterRenderer->material;
  // A move swiped during the countdown does not carry into the run.
  mJump.jumpDownTicks = mJump.rollForwardTicks = kIdle;
  mLanes.currentLane = 0;
  mSpeed.walkToRunTicks = 0;
  mJump.runToJumpTicks = mLanes.runToChangeLaneTicks = mTurn.runToRotTicks = kIdle;

  mPath.len = static_cast<int>(PoAry_2.size());
  if (mPath.len >= 2) StartFirstSegment();
  SetAnimBool("Start", true);
  MAX_VEL = 0;
  mSpeed.rampTick = TempMAX_VEL / kRampSteps;
  mCam.x = mWiring.mCamT->localPosition().x;
  mCam.z = mWiring.mCamT->localPosition().z;

  mPower.Reset();
  // The checked level is written back, so the durations below and later readers see the same
  // value.
  ScoreManager::SetMultiplyVal(CheckedLevel(ScoreManager::MultiplyVal()));
  ScoreManager::SetShieldVal(CheckedLevel(ScoreManager::ShieldVal()));
  ScoreManager::SetMagnetVal(CheckedLevel(ScoreManager::MagnetVal()));
  ScoreManager::SetBoostVal(CheckedLevel(ScoreManager::BoostVal()));
  mPower.magnetTicksLimit = PowerUpDuration(ScoreManager::MagnetVal());
  mPower.boostTicksLimit = PowerUpDuration(ScoreManager::BoostVal());
  mPower.shieldTicksLimit = PowerUpDuration(ScoreManager::ShieldVal());
  mHolder = int_::Instance();
}

void LerpMover::StartFirstSegment() {
  St = PoAry_2[0];
  Ed = PoAry_2[1];
  minAngle = 90;
  SetMaxAngle(Ed - St);
  t = 0;
  angle = 0;
  // Points 0 and 1 are in use, so 2 comes next; a path of two points gives 2 % 2 = 0 and turns
  // back to its start.
  mPath.index = 2 % mPath.len;
  SetStepSizes();
}

// --- each fixed step ---

void LerpMover::FixedUpdate() {
  StepPowerUps();
  StepPause();
  // Copied after StepPause, so a stop or restart counts in this step; a change made by StepRamp is
  // picked up in the next.
  mSpeed.effective = MAX_VEL;
  mPath.stepSiz = mPath.tStepSiz * mSpeed.effective;
  SetAnimFloat("Speed", mSpeed.effective * 0.04f);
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
  if (mPower.magnetTicksLimit > kPowerLimitCap) mPower.magnetTicksLimit = kPowerLimitFallback;
  if (mPower.boostTicksLimit > kPowerLimitCap) mPower.boostTicksLimit = kPowerLimitFallback;
  if (mPower.shieldTicksLimit > kPowerLimitCap) mPower.shieldTicksLimit = kPowerLimitFallback;
  // The timers stand still while input is locked, so a power-up loses none of its time.
  if (InputLocked()) return;

  if (mPower.magnetTicks < mPower.magnetTicksLimit) {
    ++mPower.magnetTicks;
    SetBarFill(*mWiring.PowerBarMagnet, mPower.magnetTicks, mPower.magnetTicksLimit);
    if (mPower.magnetTicks == mPower.magnetTicksLimit) {
      ShowBar(*mWiring.PowerBarMagnet, false);
      mWiring.MagnetRoot->SetActive(false);
    }
  }
  if (mPower.boostTicks < mPower.boostTicksLimit) {
    ++mPower.boostTicks;
    SetBarFill(*mWiring.PowerBarBoost, mPower.boostTicks, mPower.boostTicksLimit);
    // Game time goes back to normal 100 steps before the boost ends, at tick 1200 of 1300, while
    // the protection is left on until the end.
    if (mPower.boostTicks + kBoostSlowDownLead == mPower.boostTicksLimit) Time::timeScale = 1;
    if (mPower.boostTicks == mPower.boostTicksLimit) {
      ShowBar(*mWiring.PowerBarBoost, false);
      // Boost and shield share one protection, so whichever ends first leaves it on. When both end
      // in the same step, this test still sees the shield running and the shield's own block below
      // lifts it.
      if (mPower.shieldTicks >= mPower.shieldTicksLimit) SetProtected(false);
    }
  }
  if (mPower.shieldTicks < mPower.shieldTicksLimit) {
    ++mPower.shieldTicks;
    SetBarFill(*mWiring.PowerBarShield, mPower.shieldTicks, mPower.shieldTicksLimit);
    if (mPower.shieldTicks == mPower.shieldTicksLimit) {
      ShowBar(*mWiring.PowerBarShield, false);
      if (mPower.boostTicks >= mPower.boostTicksLimit) SetProtected(false);
    }
  }
}

void LerpMover::StepPause() {
  // The counters are not counted up here: a value under the threshold acts at once and is set to
  // kIdle. A stop goes before a restart, which then stays pending.
  if (mStops.stopTicks < 10) {
    mStops.stopTicks = kIdle;
    MAX_VEL = 0;
    Time::timeScale = 0;
  } else if (mStops.restartTicks <= 39) {
    MAX_VEL = TempMAX_VEL;
    SetPauseButtonEffect(true);
    mStops.restartTicks = kIdle;
  }
}

void LerpMover::StepRamp() {
  if (mSpeed.walkToRunTicks > kRampSteps - 1) return;
  ++mSpeed.walkToRunTicks;
  MAX_VEL += mSpeed.rampTick;
  if (mSpeed.walkToRunTicks == kRampSteps) {
    // Adding rampTick many times can drift by rounding, so the last step sets the exact speed.
    MAX_VEL = TempMAX_VEL;
    mAnimationStateID = 0;
    SetAnimBool("Start", false);
  }
}

void LerpMover::StepPath() {
  if (mPath.len < 2) return;
  t += mPath.stepSiz;
  if (t < 1) {
    const Vector2 p = St + (Ed - St) * t;
    mWiring.V->SetLocalPosition(Vector3(p, 0));
    angle = LerpAngle(minAngle, maxAngle, t);
    mWiring.V->SetLocalEulerAngles(Vector3(0, 0, angle));
    return;
  }
  // The next segment starts from where the follower stands; this step
  // does not move it.
  t = 0;
  // With steps of 0.3 the follower last stood at t = 0.9, so the next segment also covers the
  // missing tenth and there is no jump.
  St = Vector2(mWiring.V->localPosition());
  Ed = PoAry_2[static_cast<size_t>(mPath.index)];
  minAngle = angle;
  // Called before the index moves on, so it gets the point now being approached.
  PositionForFuture(mPath.index);
  SetMaxAngle(Ed - St);
  mPath.index = (mPath.index + 1) % mPath.len;
  SetStepSizes();
}

void LerpMover::StepDeath() {
  if (mStops.dieBounce > 9) return;
  const int k = ++mStops.dieBounce;
  const float x = static_cast<float>(k) / 10.0f;
  const float u = Smooth(x);
  mWiring.mCamT->SetLocalPosition(Vector3(mCam.x + mCam.moveVal - 1.2f * u, 0, mCam.z));
  // The cubic is 0 at x = 0, 0.5 and 1, and 1 and -1 at the quarters, so the camera swings from
  // -90 to about -82, then to about -98, and ends back at -90.
  const float wobble = 8.0f * (10.66667f * x - 32.0f * x * x + 21.33333f * x * x * x) - 90.0f;
  mWiring.mCamT->SetLocalEulerAngles(Vector3(mLanes.currentLane * -25.0f, 80, wobble));
  if (k < 10) {
    // The jump height fades with 1 - u, so a death in mid-air also ends at the ground height of
    // -2.8.
    mWiring.RunnerT->SetLocalPosition(Vector3(-u, mLanes.currentLane, (1 - u) * mJump.jumpVal - 2.8f));
    mWiring.ShadowT->SetLocalPosition(Vector3(-0.5f * u, mLanes.currentLane, -2.5f));
    return;
  }
  mWiring.RunnerT->SetLocalPosition(Vector3(-1, mLanes.currentLane, -2.8f));
  mWiring.ShadowT->SetLocalPosition(Vector3(-1, mLanes.currentLane, -2.5f));
  // The counter is now at 10 and the guard above stops further calls, so this runs once per death.
  GameOverUI();
}

void LerpMover::StepRevive() {
  if (mStops.riseUp > 9) return;
  const int k = ++mStops.riseUp;
  const float u = 1 - Smooth(static_cast<float>(k) / 10.0f);
  mWiring.mCamT->SetLocalPosition(Vector3(mCam.x + mCam.moveVal - 1.2f * u, 0, mCam.z));
  // Until the tenth step only the camera moves back; the rest is restored in one go below.
  if (k < 10) return;

  SetAnimBool("Rise", false);
  mJump.jumpVal = mCam.moveVal = mCam.moveValT = 0;
  mWiring.mCamT->SetLocalPosition(Vector3(mCam.x, 0, mCam.z));
  mWiring.mCamT->SetLocalEulerAngles(Vector3(mLanes.currentLane * -25.0f, 80, -90));
  PlaceCharacter(mLanes.currentLane, 0);
  mJump.runToJumpTicks = mLanes.runToChangeLaneTicks = kIdle;
  if (GameOverPanelTemp) GameOverPanelTemp->SetActive(false);
  if (mStops.tutorialHidden) mWiring.TutorialPrompt->SetActive(true);
  mStops.tutorialHidden = false;
  ShowCharacter(true);
  HitSheild();
  if (tempOther) tempOther->SetEnabled(true);
  SetPauseButtonEffect(true);
  // StepPause has already run in this step, so the speed comes back in the next one.
  mStops.restartTicks = 0;
  LockInput(false);
}

// --- segment helpers ---

void LerpMover::SetMaxAngle(Vector2 d) {
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  float unsignedAngle = 0;
  if (length > 1e-15f) {
    // Rounding can push the ratio just past 1, where acos gives NaN.
    const float c = std::fmax(-1.0f, std::fmin(1.0f, d.x / length));
    unsignedAngle = std::acos(c) * 57.29578f;
  }
  // The sign is that of the cross product (1, 0, 0) x (d, 0).
  mPath.sign = d.y < 0 ? -1.0f : 1.0f;
  // For d = (0, -3) the cosine is 0, the angle 90 and the sign -1, so maxAngle is -90.
  maxAngle = unsignedAngle * mPath.sign;
  AngVec = Vector3(d, 0);
}

void LerpMover::SetStepSizes() {
  const Vector2 d = Ed - St;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Dividing by the length keeps the pace equal on long and short segments: Vel 2 over 50 gives
  // 0.04 a step at speed 1. A segment of no length gets 1 instead of a division by zero.
  mPath.tStepSiz = length > 0 ? Vel / length : 1.0f;
  mPath.stepSiz = mPath.tStepSiz * mSpeed.effective;
}

// --- small scene helpers ---

void LerpMover::PlaceCharacter(float lane, float height) {
  mWiring.RunnerT->SetLocalPosition(Vector3(0, lane, height - 2.8f));
  mWiring.ShadowT->SetLocalPosition(Vector3(0, lane, -2.5f));
}

void LerpMover::PlaceCamera() { mWiring.mCamT->SetLocalPosition(Vector3(mCam.x + mCam.moveVal, 0, mCam.z)); }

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
  mWiring.RunnerCollider->gameObject().SetLayer(on ? kLayerProtected : kLayerNormal);
  if (CharacterRenderer) CharacterRenderer->material = on ? mWiring.ShieldMaterial : CharacterMaterial;
}

void LerpMover::ShowBar(Image& bar, bool shown) {
  if (shown) bar.fillAmount = 1;
  bar.gameObject().SetActive(shown);
}

void LerpMover::SetBarFill(Image& bar, int ticks, int limit) {
  // The bar empties as ticks rise: 75 of 300 gives 225 / 300 = 0.75.
  if (limit > 0) bar.fillAmount = static_cast<float>(limit - ticks) / static_cast<float>(limit);
}

void LerpMover::ShowScore(int distance) {
  ShowText(*mWiring.ScoreTXT, Fonts(), TextKey::kDistance, {std::to_string(distance)});
}

void LerpMover::ShowCoins() { mWiring.CoinTXT->text = std::to_string(ScoreManager::CoinCount()); }

bool LerpMover::InputLocked() const { return mWiring.inputManager->lockInput; }

void LerpMover::LockInput(bool on) { mWiring.inputManager->lockInput = on; }

void LerpMover::SetPauseButtonEffect(bool on) { mWiring.PauseButtonEffect->SetEnabled(on); }

}  // namespace brisko
