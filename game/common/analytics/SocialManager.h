#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"

namespace brisko {

// Tells the social SDK that the app was opened (initialising it first when
// it is not yet); a failure is logged as "Analytics Error".
void ReportAppOpen();

// Reports the app open when the start-up scene starts.
class SocialManager : public Component {
 public:
  void Awake() override;
};

// Reports each return from the background, whatever scene is on show: an
// engine module, as scenes come and go while the app is away.
class AppOpenReports final : public EngineModule {
 public:
  void OnApplicationPause(bool paused) override;
};

}  // namespace brisko
