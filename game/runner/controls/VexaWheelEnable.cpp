/*
 * Turns the reward code left in ScoreManager into a picture, a text and the gift itself, and pays
 * out on each enable, so one enable must stand for one gift.
 */
#include "game/runner/controls/VexaWheelEnable.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/InputManager.h"

namespace brisko {

void VexaWheelEnable::OnEnable() {
  const int code = ScoreManager::TempInt;
  // The code indexes RewardSprites, so one outside 0 to 7 leaves the panel as it was and gives
  // nothing.
  if (code < 0 || code >= wheel_rewards::kCodes) return;
  const LerpMover* lerp = LerpMover::Instance();
  const FontSet& fonts = lerp != nullptr ? lerp->Fonts() : FontSet::Game();
  if (Reward_Image != nullptr) Reward_Image->sprite = RewardSprites[static_cast<size_t>(code)];
  if (RewardTXT != nullptr) {
    // TempString is this text in the player's language; the table knows its font.
    if (const auto key = wheel_rewards::TextOf(code)) {
      ShowText(*RewardTXT, fonts, *key);
    } else {
      RewardTXT->text = ScoreManager::TempString;
      RewardTXT->font = fonts.For(LanguageId::kEnglish);
    }
  }
  // Code 3 adds 300 coins; code 6 has no coins and is left in Got_Reward_ID; code 0 matches
  // neither branch.
  if (const int coins = wheel_rewards::CoinsOf(code); coins > 0) {
    ScoreManager::SetCoinCount(ScoreManager::CoinCount() + coins);
    if (CoinLBL != nullptr) CoinLBL->text = std::to_string(ScoreManager::CoinCount());
  } else if (wheel_rewards::IsPowerUp(code) && inputmanager != nullptr) {
    inputmanager->Got_Reward_ID = code;
  }
}

}  // namespace brisko
