/*
 * Sends one app open report at start-up and one at each resume, through a shared function.
 */
#include "game/common/analytics/SocialManager.h"

#include "engine/device/AnalyticsSdk.h"
#include "engine/log/Log.h"

namespace brisko {

void ReportAppOpen() {
  SocialSdk& social = Sdks::Social();
  const auto report = [&social] {
    // The event is logged only if the activation succeeded, so a failure gives one error.
    if (!social.ActivateApp() || !social.LogAppEvent("appopen")) LogError("Analytics Error");
  };
  if (social.IsInitialized()) {
    report();
  } else if (!social.Init(report)) {
    LogError("Analytics Error");
  }
}

void SocialManager::Awake() { ReportAppOpen(); }

void AppOpenReports::OnApplicationPause(bool paused) {
  if (!paused) ReportAppOpen();
}

}  // namespace brisko
