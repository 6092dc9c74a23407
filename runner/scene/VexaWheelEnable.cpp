/*
 * On enabling, the panel turns the reward code in TempInt into a picture and a text, then either
 * adds coins to the run or leaves a power-up code with the InputManager.
 */
#include "runner/scene/VexaWheelEnable.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "runner/LerpMover.h"
#include "runner/scene/InputManager.h"
#include "state/ScoreManager.h"
#include "texts/FontSet.h"
#include "texts/LanguageId.h"
#include "texts/ShowText.h"

namespace brisko {

void VexaWheelEnable::OnEnable() {
  const int code = ScoreManager::TempInt;
  // The code also indexes RewardSprites, so one out of range leaves the panel and the coins
  // untouched.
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
  // Coins are added on each enable, so the panel is to be opened once per win.
  if (const int coins = wheel_rewards::CoinsOf(code); coins > 0) {
    ScoreManager::SetCoinCount(ScoreManager::CoinCount() + coins);
    if (CoinLBL != nullptr) CoinLBL->text = std::to_string(ScoreManager::CoinCount());
  } else if (wheel_rewards::IsPowerUp(code) && inputmanager != nullptr) {
    inputmanager->Got_Reward_ID = code;
  }
}

}  // namespace brisko
