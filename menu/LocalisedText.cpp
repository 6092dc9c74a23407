#include "menu/LocalisedText.h"

#include "menu/UIManager.h"
#include "platform/ui/Toggle.h"
#include "state/ScoreManager.h"
#include "texts/FontSet.h"
#include "texts/LanguageId.h"

namespace brisko {

void UniCoder::Show() {
  ShowWith(UIManager::Instance() != nullptr ? UIManager::Instance()->Fonts() : FontSet::Game());
}

void LanEnable::OnEnable() {
  const int language = ScoreManager::LanID;
  if (!LanguageId::Known(language)) return;
  // Only the player's language is on: the three switch one another off.
  for (int id = 0; id < LanguageId::kCount; ++id) {
    if (ToggleAry[id] != nullptr) ToggleAry[id]->SetIsOnWithoutNotify(id == language);
  }
}

}  // namespace brisko
