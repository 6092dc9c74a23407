#include "game/menu/LocalisedText.h"

#include "engine/ui/Toggle.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/menu/UIManager.h"

namespace brisko {

void UniCoder::Show() { ShowWith(UIManager::Instance() != nullptr ? UIManager::Instance()->Fonts() : FontSet::Game()); }

void LanEnable::OnEnable() {
  const int language = ScoreManager::LanID;
  if (!LanguageId::Known(language)) return;
  // Only the player's language is on: the three switch one another off.
  for (int id = 0; id < LanguageId::kCount; ++id) {
    if (ToggleAry[id] != nullptr) ToggleAry[id]->SetIsOnWithoutNotify(id == language);
  }
}

}  // namespace brisko
