/*
 * Sets up the attribution SDK first and the social SDK after it, and later passes each event to
 * both.
 */
#include "game/common/analytics/AnalyticsTool.h"

#include <map>

#include "engine/device/AnalyticsSdk.h"
#include "engine/log/Log.h"

namespace brisko {

namespace {

constexpr std::string_view kAnalyticsError = "Analytics Error";

void ActivateSocialApp() {
  SocialSdk& social = Sdks::Social();
  // The capture refers to the SDK object, not to a local, so it may run after this function has
  // returned.
  const auto activate = [&social] {
    if (!social.ActivateApp()) LogError(kAnalyticsError);
  };
  if (social.IsInitialized()) {
    activate();
  } else if (!social.Init(activate)) {
    LogError(kAnalyticsError);
  }
}

}  // namespace

void AnalyticsTool::Start() {
  AttributionSdk& attribution = Sdks::Attribution();
  // The first step that fails skips the rest, and the social SDK is then not activated here
  // either.
  if (!attribution.SetDeveloperKey(DeveloperKey) || !attribution.SetAppId(AppId) ||
      !attribution.Init(DeveloperKey, CallbackReceiver)) {
    LogError(kAnalyticsError);
    return;
  }
  ActivateSocialApp();
}

void AnalyticsTool::CallAnalyticsEvent(std::string_view category, std::string_view eventname) {
  const std::string name(category);
  const std::map<std::string, std::string> values{{name, std::string(eventname)}};
  // Both calls are made before either result is tested, so a failure in one SDK does not keep the
  // event from the other.
  const bool tracked = Sdks::Attribution().TrackEvent(name, values);
  const bool logged = Sdks::Social().LogAppEvent(name + " : " + std::string(eventname));
  if (!tracked || !logged) LogError(kAnalyticsError);
}

}  // namespace brisko
