/*
 * Copies the settings in effect from ScoreManager and the preference store onto the dialog's
 * switches, skipping a switch left null.
 */
#include "game/menu/SettingsEnable.h"

#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Toggle.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"

namespace brisko {

namespace {

void Set(Toggle* toggle, bool on) {
  if (toggle != nullptr) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void SettingsEnable::OnEnable() {
  Set(ToggleAry[kSoundEffects], !ScoreManager::SFX_OFF);
  Set(ToggleAry[kMusic], !ScoreManager::MUSIC_OFF);
  // With an unknown id the language switches stay as they were. Otherwise just one is on: id 1
  // turns on index 2 + 1 = 3, kEnglish.
  if (LanguageId::Known(ScoreManager::LanID)) {
    for (int id = 0; id < LanguageId::kCount; ++id) Set(ToggleAry[kSinhala + id], id == ScoreManager::LanID);
  }
  Set(ToggleAry[kRunnerTutorial], ScoreManager::tuteOn);
  Set(ToggleAry[kArInstructions], GetPref(GamePrefs(), prefs::kTutorialAR) == "true");
}

}  // namespace brisko
