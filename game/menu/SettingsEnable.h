#pragma once

#include "engine/core/Component.h"

namespace brisko {

class Toggle;

// On the menu's settings dialog: each time it is shown, its seven switches
// show what is in effect. They are set without telling their listeners, so
// showing the dialog changes nothing.
class SettingsEnable : public Component {
 public:
  enum Switch : int {
    kSoundEffects = 0,
    kMusic = 1,
    kSinhala = 2,  // the language switches are kSinhala + language id
    kEnglish = 3,
    kTamil = 4,
    kRunnerTutorial = 5,
    kArInstructions = 6,
    kSwitchCount = 7,
  };
  Toggle* ToggleAry[kSwitchCount] = {};

  void OnEnable() override;
};

}  // namespace brisko
