/*
 * Sets a label's text or font each time its object is enabled, so a language change shows at the
 * next enabling. Two of the components share Show and differ in where their controller comes from;
 * the third changes only the font. A missing label or controller leaves everything as it was.
 */
#include "ar/marker/LocalisedTexts.h"

#include "ar/marker/ARStatus.h"
#include "ar/marker/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "state/ScoreManager.h"
#include "texts/FontSet.h"
#include "texts/LanguageId.h"
#include "texts/ShowText.h"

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
  // ID_Gift must be settled before this object is enabled, as the font is chosen only then.
  if (isAward && gameController->ID_Gift == static_cast<int>(AR_GiftIDs::DATA)) {
    label->font = gameController->EnglishFont;
    return;
  }
  if (!LanguageId::Known(ScoreManager::LanID)) return;
  label->font = gameController->Fonts().For(ScoreManager::LanID);
}

}  // namespace brisko
