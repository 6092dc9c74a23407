/*
 * Shows the revive notice: enabling it writes the text and rewinds the timer, and each update then
 * fades the label by unscaled time until both are switched off.
 */
#include "game/runner/controls/ReviveLBL.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/ShowText.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/NoticeFade.h"

namespace brisko {

void ReviveLBL::OnEnable() {
  if (text != nullptr) {
    const LerpMover* lerp = LerpMover::Instance();
    ShowText(*text, lerp != nullptr ? lerp->Fonts() : FontSet::Game(), TextKey::kReviveNotice, {std::to_string(RevVal)});
    text->SetEnabled(true);
  }
  mTimeLimit = 0;
}

void ReviveLBL::Update() {
  mTimeLimit += Time::unscaledDeltaTime;
  if (NoticeFade::Over(mTimeLimit)) {
    if (text != nullptr) text->SetEnabled(false);
    SetEnabled(false);
  } else if (const auto factor = NoticeFade::ColourFactor(mTimeLimit)) {
    // From 0.5 to 4.5 s there is no factor, so the label keeps its last fade-in colour.
    mSmoothStep = *factor;
    if (text != nullptr) text->color = kWhite * mSmoothStep;
  }
}

}  // namespace brisko
