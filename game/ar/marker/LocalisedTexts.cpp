/*
 * Sets label text and fonts for the player's language, with all work done in OnEnable, so a change
 * of language shows at the next enable. Two components share one helper and differ only in where
 * their controller comes from; the third sets the font alone.
 */
#include "game/ar/marker/LocalisedTexts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARStatus.h"
#include "game/ar/marker/GameController.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"

namespace brisko {

namespace {
void Show(const Component& on, const GameController* controller, TextKey key) {
  auto* label = on.gameObject().GetComponent<Label>();
  if (label == nullptr || controller == nullptr) return;
  ShowText(*label, controller->Fonts(), key);
}
}  // namespace

void ARUniCoder::OnEnable() { Show(*this, controller, key); }

void ARGameUniCoder::OnEnable() { Show(*this, GameController::Instance(), key); }

void ARInGameFontChanger::OnEnable() {
  auto* label = gameObject().GetComponent<Label>();
  if (label == nullptr || gameController == nullptr) return;
  // Tested before the language, so a data prize gets the English font even when LanID is unknown.
  if (isAward && gameController->ID_Gift == static_cast<int>(AR_GiftIDs::DATA)) {
    label->font = gameController->EnglishFont;
    return;
  }
  if (!LanguageId::Known(ScoreManager::LanID)) return;
  label->font = gameController->Fonts().For(ScoreManager::LanID);
}

}  // namespace brisko
