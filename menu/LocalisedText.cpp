#include "menu/LocalisedText.h"

#include "menu/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "state/ScoreManager.h"
#include "texts/LanguageId.h"
#include "texts/ShowText.h"

namespace brisko {

void UniCoder::OnEnable() {
  Label* target = label != nullptr ? label : gameObject().GetComponent<Label>();
  if (target == nullptr || key == TextKey::kCount) return;
  const FontSet fonts = UIManager::Instance() != nullptr ? UIManager::Instance()->Fonts() : FontSet::Game();
  ShowText(*target, fonts, key);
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
