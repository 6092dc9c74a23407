/*
 * Finds the label and the screen's controller afresh at each enabling, and takes the game's shared
 * fonts when there is no controller.
 */
#include "game/score/ScoreUniCoder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/common/texts/ShowText.h"
#include "game/score/HiScore.h"

namespace brisko {

void ScoreUniCoder::OnEnable() {
  Label* label = gameObject().GetComponent<Label>();
  if (label == nullptr) return;
  const HiScore* screen = HiScore::Instance();
  ShowText(*label, screen != nullptr ? screen->Fonts() : FontSet::Game(), text);
}

}  // namespace brisko
