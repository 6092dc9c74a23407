#pragma once

#include "engine/core/Component.h"
#include "game/common/texts/TextKey.h"

namespace brisko {

// A fixed label of the score screen in the player's language: each time it
// is enabled, the label it sits on gets the text of `text` (the table holds
// the Sinhala, English and Tamil variants) and the matching font of the
// screen's controller. An unknown language leaves the label as it is.
class ScoreUniCoder : public Component {
 public:
  TextKey text = TextKey::kScoreDistance;

  void OnEnable() override;
};

}  // namespace brisko
