/*
 * Sends one event to both the attribution and social SDKs, logging a single warning if either
 * fails.
 */
#include "service/core/AnalyticsTool.h"

#include <map>
#include <string>

#include "platform/device/AnalyticsSdk.h"
#include "platform/log/Log.h"

namespace brisko {

void AnalyticsTool::CallAnalyticsEvent(std::string_view category, std::string_view eventname) {
  const std::string name(category);
  const std::map<std::string, std::string> values{{name, std::string(eventname)}};
  const bool tracked = Sdks::Attribution().TrackEvent(name, values);
  const bool logged = Sdks::Social().LogAppEvent(name + " : " + std::string(eventname));
  // Tested only after both calls, so one failing does not stop the other.
  if (!tracked || !logged) LogWarn("Analytics Error");
}

}  // namespace brisko
