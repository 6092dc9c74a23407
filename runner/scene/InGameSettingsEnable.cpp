#include "runner/scene/InGameSettingsEnable.h"

#include "platform/ui/Toggle.h"
#include "state/ScoreManager.h"

namespace brisko {

void InGameSettingsEnable::OnEnable() {
  // Without telling their listeners: showing the panel changes no sound.
  if (ToggleAry[0] != nullptr) ToggleAry[0]->SetIsOnWithoutNotify(!ScoreManager::SFX_OFF);
  if (ToggleAry[1] != nullptr) ToggleAry[1]->SetIsOnWithoutNotify(!ScoreManager::MUSIC_OFF);
}

}  // namespace brisko
