#pragma once

#include <string_view>

namespace brisko {

// The game's analytics events, sent to both SDK seams (platform/device).
class AnalyticsTool {
 public:
  // One event: the attribution SDK tracks `category` with the single value
  // `category` -> `eventname`; the social SDK logs "category : eventname".
  // A failure is logged as "Analytics Error"; the caller is not told.
  static void CallAnalyticsEvent(std::string_view category, std::string_view eventname);
};

}  // namespace brisko
