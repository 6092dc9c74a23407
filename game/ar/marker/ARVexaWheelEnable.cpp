/*
 * Fills the reward panel in two steps: OnEnable writes the prize text in the language's font, and
 * setGift, which the wheel calls after activating the panel, picks the picture.
 */
#include "game/ar/marker/ARVexaWheelEnable.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/GameController.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"

namespace brisko {

void ARVexaWheelEnable::OnEnable() {
  if (RewardTXT == nullptr) return;
  // The reward code leaves the prize text here, so it must be written before the panel is
  // activated.
  RewardTXT->text = ScoreManager::TempString;
  const GameController* controller = GameController::Instance();
  if (controller == nullptr) return;
  // Anything but Sinhala and English is drawn in the Tamil font.
  const int id = ScoreManager::LanID;
  RewardTXT->font = id == LanguageId::kSinhala   ? controller->SinhalaFont
                    : id == LanguageId::kEnglish ? controller->EnglishFont
                                                 : controller->TamilFont;
}

void ARVexaWheelEnable::setGift(int gift) {
  if (Reward_Image == nullptr) return;
  if (gift == 1) Reward_Image->sprite = RewardSprite;
  if (gift == 2) Reward_Image->sprite = BombSprite;
}

}  // namespace brisko
