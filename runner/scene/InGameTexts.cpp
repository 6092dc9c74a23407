/*
 * Both classes act when enabled and take their fonts from the runner. InGameUniCoder leaves the
 * work to ShowWith, while InGameFontChanger looks up the label on its own object and changes
 * nothing but its font.
 */
#include "runner/scene/InGameTexts.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "runner/LerpMover.h"
#include "state/ScoreManager.h"
#include "texts/FontSet.h"
#include "texts/LanguageId.h"

namespace brisko {

void InGameUniCoder::OnEnable() {
  if (const LerpMover* lerp = LerpMover::Instance()) ShowWith(lerp->Fonts());
}

void InGameFontChanger::OnEnable() {
  auto* label = gameObject().GetComponent<Label>();
  const LerpMover* lerp = LerpMover::Instance();
  if (label == nullptr || lerp == nullptr || !LanguageId::Known(ScoreManager::LanID)) return;
  label->font = lerp->Fonts().For(ScoreManager::LanID);
}

}  // namespace brisko
