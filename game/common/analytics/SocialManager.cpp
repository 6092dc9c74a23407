#include "game/common/analytics/SocialManager.h"

#include "engine/device/AnalyticsSdk.h"
#include "engine/log/Log.h"

namespace brisko {

void SocialManager::Awake() { ReportAppOpen(); }

void SocialManager::OnApplicationPause(bool paused) {
  if (!paused) ReportAppOpen();
}

void SocialManager::ReportAppOpen() {
  SocialSdk& social = Sdks::Social();
  const auto report = [&social] {
    if (!social.ActivateApp() || !social.LogAppEvent("appopen")) LogError("Analytics Error");
  };
  if (social.IsInitialized()) {
    report();
  } else if (!social.Init(report)) {
    LogError("Analytics Error");
  }
}

}  // namespace brisko
