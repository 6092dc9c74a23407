/*
 * Takes the fonts from the score screen while one exists and from the game's own set otherwise, so
 * the label is filled either way.
 */
#include "score/ScoreUniCoder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "score/HiScore.h"
#include "texts/ShowText.h"

namespace brisko {

void ScoreUniCoder::OnEnable() {
  Label* label = gameObject().GetComponent<Label>();
  if (label == nullptr) return;
  const HiScore* screen = HiScore::Instance();
  ShowText(*label, screen != nullptr ? screen->Fonts() : FontSet::Game(), text);
}

}  // namespace brisko
