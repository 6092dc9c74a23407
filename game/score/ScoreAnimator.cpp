#include "game/score/ScoreAnimator.h"

#include <string>

#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

void ScoreAnimator::Awake() {
  m_i = kIdle;
  m_index = 0;
  // Kept before the first step: leaving at once loses neither the coins nor a new best.
  mRun = KeepRunEarnings(settings, GamePrefs());
  m_TotalVAL = mRun.distance;
  m_AddVAl = m_TotalVAL / kStepsPerStage;
  m_CurrentVAl = 0;
  Show(2, mRun.bankBefore);
  Show(3, mRun.bestBefore);
}

void ScoreAnimator::Start() {
  if (!ScoreManager::Show_Wheel_Reward && !ScoreManager::Show_Reward) m_i = 0;
}

void ScoreAnimator::StartAnimation() {
  if (m_i == kIdle && m_index == 0) m_i = 0;
}

void ScoreAnimator::FixedUpdate() {
  if (m_i >= kStepsPerStage) return;
  ++m_i;
  m_CurrentVAl += m_AddVAl;
  Show(m_index, m_CurrentVAl);
  if (m_i == kStepsPerStage) {
    // The truncated steps fall short; the stage ends on the exact value.
    Show(m_index, m_TotalVAL);
    NextStage();
  }
}

void ScoreAnimator::NextStage() {
  const int coins = mRun.coins;
  const int distance = mRun.distance;
  switch (m_index) {
    case 0:
      m_CurrentVAl = 0;
      m_TotalVAL = coins;
      m_AddVAl = coins / kStepsPerStage;
      break;
    case 1:
      // The bank was credited at creation: count from what it held before.
      m_CurrentVAl = mRun.bankBefore;
      m_TotalVAL = mRun.bankBefore + coins;
      m_AddVAl = coins / kStepsPerStage;
      break;
    case 2:
      if (!mRun.newBest) {
        SetEnabled(false);
        return;
      }
      m_CurrentVAl = mRun.bestBefore;
      m_TotalVAL = distance;
      m_AddVAl = (distance - mRun.bestBefore) / kStepsPerStage;
      break;
    default:
      if (p != nullptr) p->SetEnabled(true);
      SetEnabled(false);
      return;
  }
  m_i = 0;
  ++m_index;
}

void ScoreAnimator::Show(int index, int value) {
  Label* label = LblAry[static_cast<size_t>(index)];
  if (label != nullptr) label->text = std::to_string(value);
}

}  // namespace brisko
