/*
 * Runs the wheel as a small state machine stepped by FixedUpdate. SpinWheel asks for the reward
 * and starts the speed-up; EndPhase then decides at the end of each 50-step phase whether to keep
 * turning, slow down or show the result. The answer arrives through HasAtmGift and ID_Gift on the
 * game controller. A second counter, mS, delays the reward panel after a win.
 */
#include "game/ar/marker/ARWheel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/ar/marker/ARStatus.h"
#include "game/ar/marker/ARVexaWheelEnable.h"
#include "game/ar/marker/GameController.h"
#include "game/common/texts/ShowText.h"

namespace brisko {

namespace {
constexpr int kFiveBombs = 3;  // ID_Gift
}  // namespace

void ARWheel::ShowWheelText(bool sorry) {
  if (WheelTXT == nullptr || gameController == nullptr) return;
  ShowText(*WheelTXT, gameController->Fonts(), sorry ? TextKey::kArWheelNoPrize : TextKey::kArWheelLooking);
}

void ARWheel::SpinWheel() {
  gift = 0;
  ShowWheelText(false);
  if (gameController != nullptr) gameController->RewardHit();
  // kIdle lies beyond kStepsToRewardPanel, which parks the panel's count until EndPhase sets it to
  // 0.
  mS = kIdle;
  mI = 0;
  mSpeedUp = true;
  mSpeedDown = false;
  mStop = false;
  if (SpinButton != nullptr) SpinButton->SetActive(false);
  if (SkipButton != nullptr) SkipButton->SetActive(false);
  SetEnabled(true);
}

void ARWheel::FixedUpdate() {
  if (mI < kStepsPerPhase) {
    ++mI;
    // The step that reaches the limit still turns at full speed, since mI is back at 0 before t is
    // taken. Eight extra steps turn 288 degrees against 216 for six, and the 72 between them
    // separate the rest angles 90 and 18.
    if (mStop && mI == mIlimit) {
      mI = 0;
      mSpeedDown = true;
      mStop = false;
    }
    const float t = static_cast<float>(mI) / kStepsPerPhase;
    if (mSpeedUp) {
      mSmoothStep = Smooth(t);
    } else if (mSpeedDown) {
      mSmoothStep = 1 - Smooth(t);
    }
    // With neither flag set, mSmoothStep keeps the value the speed-up ended on, which is full
    // speed.
    transform().Rotate({0, 0, mSmoothStep * kFullSpeedDegrees});
    if (mI == kStepsPerPhase) EndPhase();
  }
  if (mS < kStepsToRewardPanel) {
    ++mS;
    if (mS == kStepsToRewardPanel) {
      if (RewardPanel != nullptr) {
        RewardPanel->SetActive(true);
        if (auto* panel = RewardPanel->GetComponent<ARVexaWheelEnable>()) panel->setGift(gift);
      }
      if (RewardAni != nullptr) RewardAni->Play("reward");
      SetEnabled(false);
    }
  }
}

void ARWheel::EndPhase() {
  const int hasGift = gameController != nullptr ? gameController->HasAtmGift : -1;
  const int idGift = gameController != nullptr ? gameController->ID_Gift : 0;
  if (mSpeedUp) {
    // Starting from zero makes the resting angle depend on the extra steps alone.
    transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    mI = 0;
    mSpeedUp = false;
    return;
  }
  if (!mSpeedDown) {
    // A full-speed phase: slow down once the reward call has answered.
    transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (hasGift == 1) {
      mIlimit = kDataPackExtraSteps;
      mStop = true;
    } else if (hasGift == 0) {
      mStop = true;
      mIlimit = idGift == kFiveBombs ? kBombsExtraSteps : kNothingExtraSteps;
    }
    // Without an answer another full phase follows: 50 steps of 36 degrees are 1800, five whole
    // turns.
    mI = 0;
    return;
  }
  // At rest: the result. mI stays at the phase's end, so the wheel stands.
  if (hasGift == 0 && idGift == kFiveBombs) {
    gift = 2;
    mS = 0;
  } else if (hasGift == 0) {
    ShowWheelText(true);
    if (SkipButton != nullptr) SkipButton->SetActive(true);
    SetEnabled(false);
  } else if (hasGift == 1) {
    gift = 1;
    mS = 0;
  }
  // Clears the used answer, so the next spin cannot stop on it.
  if (gameController != nullptr) gameController->HasAtmGift = -1;
}

}  // namespace brisko
