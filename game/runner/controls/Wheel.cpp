/*
 * Runs the spin as a small state machine on two step counters: mI counts the steps of a turning
 * phase, mS the wait before the reward panel, and each rests once it is at or past its limit.
 * SpinWheel resets both and enables the component. FixedUpdate then turns the disc and hands each
 * full count of 50 to EndOfPhase, which polls HasAtmGift (-1 no answer yet, 0 no gift, 1 a gift)
 * and picks the next phase.
 */
#include "game/runner/controls/Wheel.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/WheelSectors.h"

namespace brisko {

namespace {

// Counts on Range leaving out its upper bound: {6, 2} must give 6 or 7, since 8 stops on the
// coins.
int Draw(wheel_sectors::LimitChoice choice) { return Random::Range(choice.first, choice.first + choice.count); }

}  // namespace

void Wheel::Awake() { Required(inputManager, "inputManager"); }

void Wheel::SpinWheel() {
  ShowMessage(TextKey::kWheelLookingForGifts);
  if (inputManager != nullptr) {
    // Each spin waits for its own answer, not one a wheel left early got late.
    inputManager->HasAtmGift = -1;
    inputManager->RewardHit();
  }
  mI = 0;
  mS = kIdle;
  mSpeedUp = true;
  mSpeedDown = false;
  mStop = false;
  mCyclesWithoutResult = 0;
  mWayOut = false;
  if (SpinButton != nullptr) SpinButton->SetActive(false);
  ShowSkipButton(false);
  SetEnabled(true);
}

void Wheel::StopSpinning() {
  SetEnabled(false);
  mI = kPhaseSteps;
  mS = kIdle;
  mSpeedUp = mSpeedDown = mStop = false;
  mWayOut = false;
  if (inputManager != nullptr) inputManager->HasAtmGift = -1;
}

void Wheel::FixedUpdate() {
  if (mI < kPhaseSteps) {
    ++mI;
    // This step still turns at full speed, as a is 0 below. A limit of 3 thus gives 3 x 36 + 882 =
    // 990 degrees, and the wheel rests at 270, in the shield's sector 7.
    if (mStop && mI == mIlimit) {
      mI = 0;
      mSpeedDown = true;
      mStop = false;
    }
    const float a = static_cast<float>(mI) / kPhaseSteps;
    if (mSpeedUp) {
      mSmoothStep = Smooth(a);
    } else if (mSpeedDown) {
      mSmoothStep = 1 - Smooth(a);
    }
    Turn(kFullSpeedDegrees * mSmoothStep);
    if (mI == kPhaseSteps) EndOfPhase();
  }
  // EndOfPhase may have set mS to 0 in this same call, so the panel opens 19 calls after the wheel
  // comes to rest.
  if (mS < kRewardDelaySteps) {
    ++mS;
    if (mS == kRewardDelaySteps) {
      if (RewardPanel != nullptr) RewardPanel->SetActive(true);
      if (RewardAni != nullptr) RewardAni->Play("reward");
      SetEnabled(false);
    }
  }
}

void Wheel::EndOfPhase() {
  if (mSpeedUp) {
    // Starting the cycles from zero makes the stop angle depend on mIlimit alone.
    ResetToRest();
    mI = 0;
    mSpeedUp = false;
    return;
  }
  if (inputManager == nullptr) return;
  int& result = inputManager->HasAtmGift;
  if (mSpeedDown) {
    // At rest, on the gift's sector.
    if (result == 1) {
      result = -1;
      mS = 0;
    } else {
      ShowMessage(TextKey::kWheelNoPrize);
      result = -1;
      ShowSkipButton(true);
      SetEnabled(false);
    }
    return;
  }
  // A full-speed cycle is five whole turns: the reset is not seen.
  ResetToRest();
  if (result == 0 || result == 1) {
    mStop = true;
    mIlimit = Draw(result == 0 ? wheel_sectors::kNoGiftLimits : wheel_sectors::LimitsFor(inputManager->ID_Gift));
    if (mWayOut) {
      mWayOut = false;
      ShowMessage(TextKey::kWheelLookingForGifts);
      ShowSkipButton(false);
    }
  } else if (++mCyclesWithoutResult == cyclesBeforeWayOut) {
    // The equality offers the button once; the wheel keeps turning, and a late answer withdraws
    // the offer.
    mWayOut = true;
    ShowMessage(TextKey::kWheelNoAnswer);
    ShowSkipButton(true);
  }
  mI = 0;
}

float Wheel::angle() const { return mAngle; }

void Wheel::Turn(float degrees) {
  mAngle = std::fmod(mAngle + degrees, 360.0f);
  // Clockwise on screen: the sectors pass the pointer in the artwork's order.
  transform().SetLocalEulerAngles(Vector3(0, 0, -mAngle));
}

void Wheel::ResetToRest() {
  mAngle = 0;
  transform().SetLocalEulerAngles(Vector3(0, 0, 0));
}

void Wheel::ShowMessage(TextKey key) {
  if (WheelTXT == nullptr) return;
  const LerpMover* lerp = LerpMover::Instance();
  ShowText(*WheelTXT, lerp != nullptr ? lerp->Fonts() : FontSet::Game(), key);
}

void Wheel::ShowSkipButton(bool shown) {
  if (SkipButton != nullptr) SkipButton->SetActive(shown);
}

}  // namespace brisko
