#pragma once

#include <array>

#include "engine/core/Component.h"

namespace brisko {

class Toggle;

// On the runner's in-game settings (its pause panel): each time it is
// shown, the sound-effects and music switches show whether each sound is on.
class InGameSettingsEnable : public Component {
 public:
  std::array<Toggle*, 2> ToggleAry{};

  void OnEnable() override;
};

}  // namespace brisko
