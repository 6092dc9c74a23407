#include "game/score/ScoreAnimator.h"

#include <string>

#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

void ScoreAnimator::Awake() {
  m_i = kIdle;
  m_index = 0;
  m_TotalVAL = ScoreManager::Distance();
  m_AddVAl = m_TotalVAL / kStepsPerStage;
  m_CurrentVAl = 0;
  Show(2, ScoreManager::RemainingCoinCount());
  Show(3, ScoreManager::HighScore());

  const int bank = ScoreManager::RemainingCoinCount() + ScoreManager::CoinCount();
  ScoreManager::SetRemainingCoinCount(bank);
  SetPref(GamePrefs(), prefs::kCoinBank, bank);
  if (settings != nullptr) SetPref(GamePrefs(), prefs::kCoinCountHash, CoinCountHash(*settings, bank));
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
  const int coins = ScoreManager::CoinCount();
  const int distance = ScoreManager::Distance();
  switch (m_index) {
    case 0:
      m_CurrentVAl = 0;
      m_TotalVAL = coins;
      m_AddVAl = coins / kStepsPerStage;
      break;
    case 1:
      // The bank was credited at creation: count from what it held before.
      m_TotalVAL = ScoreManager::RemainingCoinCount();
      m_CurrentVAl = m_TotalVAL - coins;
      m_AddVAl = coins / kStepsPerStage;
      break;
    case 2: {
      const int best = ScoreManager::HighScore();
      if (distance <= best) {
        SetEnabled(false);
        return;
      }
      m_CurrentVAl = best;
      m_TotalVAL = distance;
      m_AddVAl = (distance - best) / kStepsPerStage;
      ScoreManager::SetHighScore(distance);
      SetPref(GamePrefs(), prefs::kHighScore, distance);
      break;
    }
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
