/*
 * Fits runner labels to the player's language as they are enabled, with the fonts of the current
 * LerpMover; one class goes through ShowWith, the other swaps only the font.
 */
#include "game/runner/controls/InGameTexts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/runner/LerpMover.h"

namespace brisko {

void InGameUniCoder::OnEnable() {
  if (const LerpMover* lerp = LerpMover::Instance()) ShowWith(lerp->Fonts());
}

void InGameFontChanger::OnEnable() {
  auto* label = gameObject().GetComponent<Label>();
  const LerpMover* lerp = LerpMover::Instance();
  // LanID is checked first, so an unknown language never reaches the font lookup.
  if (label == nullptr || lerp == nullptr || !LanguageId::Known(ScoreManager::LanID)) return;
  label->font = lerp->Fonts().For(ScoreManager::LanID);
}

}  // namespace brisko
