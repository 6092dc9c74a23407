#include "game/runner/controls/InGameSettingsEnable.h"

#include "engine/ui/Toggle.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

void InGameSettingsEnable::OnEnable() {
  // Without telling their listeners: showing the panel changes no sound.
  if (ToggleAry[0] != nullptr) ToggleAry[0]->SetIsOnWithoutNotify(!ScoreManager::SFX_OFF);
  if (ToggleAry[1] != nullptr) ToggleAry[1]->SetIsOnWithoutNotify(!ScoreManager::MUSIC_OFF);
}

}  // namespace brisko
