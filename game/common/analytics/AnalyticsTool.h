#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace brisko {

// Starts the install-attribution and social SDKs when its scene first runs,
// and sends the game's few analytics events to both. Analytics never
// interrupts play: every failure is logged as "Analytics Error", the caller
// is not told, and nothing is retried.
class AnalyticsTool : public Component {
 public:
  // Settings of the build.
  std::string DeveloperKey;
  std::string AppId;
  std::string CallbackReceiver;

  void Start() override;

  // One event: the attribution SDK tracks `category` with the single value
  // category -> eventname, the social SDK logs "category : eventname".
  static void CallAnalyticsEvent(std::string_view category, std::string_view eventname);
};

}  // namespace brisko
