/*
 * Reads ScoreManager and the preference store afresh whenever the panel is enabled and writes the
 * values as text; a label left null is skipped and the others are still filled.
 */
#include "game/menu/ProfileEnable.h"

#include <string>

#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"

namespace brisko {

void ProfileEnable::OnEnable() {
  const PreferenceStore& store = GamePrefs();
  if (LblAry[0] != nullptr) {
    ShowText(*LblAry[0], FontSet::Game(), TextKey::kProfileGreeting, {GetPref(store, prefs::kNickName)});
  }
  const std::string figures[] = {std::to_string(ScoreManager::RemainingCoinCount()),
                                 std::to_string(ScoreManager::VexaDrawPoints), std::to_string(ScoreManager::HighScore()),
                                 GetPref(store, prefs::kMobileNumber), std::to_string(ScoreManager::HighScoreAR())};
  // Label 0 has the greeting, so the figures are one behind: label 1 takes figures[0], the coins,
  // and label 5 takes figures[4].
  for (int i = 1; i < 6; ++i) {
    if (LblAry[i] != nullptr) LblAry[i]->text = figures[i - 1];
  }
}

}  // namespace brisko
