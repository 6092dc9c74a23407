#pragma once

#include "engine/core/Component.h"

namespace brisko {

// Keeps the social SDK told that the app was opened: when its scene starts
// and each time the app comes back from the background.
class SocialManager : public Component {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  static void ReportAppOpen();
};

}  // namespace brisko
