/*
 * Plays two SDKs at once over one file: TrackEvent and LogAppEvent each check that their own SDK
 * was started, then both go through Write, which appends a line and forwards it. The two Init
 * overloads are told apart by their arguments and set separate flags, so starting one SDK does not
 * start the other.
 */
#include "engine/device/JsonLinesAnalytics.h"

#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

namespace brisko {

namespace {

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc));
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::function<void(const std::string&)> forward)
    : mFile(std::move(file)), mForward(std::move(forward)) {}

bool JsonLinesAnalytics::SetDeveloperKey(const std::string& key) { return !key.empty(); }

bool JsonLinesAnalytics::SetAppId(const std::string& appId) {
  mAppId = appId;
  return !appId.empty();
}

bool JsonLinesAnalytics::Init(const std::string& developerKey, const std::string& /*callbackObject*/) {
  // An empty key also stops an attribution that was started before.
  mAttributionStarted = !developerKey.empty();
  return mAttributionStarted;
}

bool JsonLinesAnalytics::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  // An SDK that was never started sends nothing.
  if (!mAttributionStarted) return false;
  return Write("attribution", name, &values);
}

bool JsonLinesAnalytics::Init(const std::function<void()>& done) {
  // Set before the callback runs, so `done` can already log events.
  mSocialInitialized = true;
  if (done) done();
  return true;
}

bool JsonLinesAnalytics::ActivateApp() { return mSocialInitialized; }

bool JsonLinesAnalytics::LogAppEvent(const std::string& name) {
  if (!mSocialInitialized) return false;
  // The null leaves "values" out of the line, whereas TrackEvent's map is written even when empty.
  return Write("social", name, nullptr);
}

bool JsonLinesAnalytics::Write(const std::string& sdk, const std::string& event,
                               const std::map<std::string, std::string>* values) {
  nlohmann::json line{{"time", UtcNow()}, {"sdk", sdk}, {"event", event}};
  if (!mAppId.empty()) line["app"] = mAppId;
  if (values != nullptr) line["values"] = *values;
  // Event texts are the game's 8-bit texts; anything that is not UTF-8 is
  // replaced rather than refused.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  {
    // Opened anew for each event and closed before forwarding. The flush makes a failed write show
    // up in the check below.
    std::ofstream out(mFile, std::ios::app | std::ios::binary);
    if (!out) return false;
    out << text << '\n';
    out.flush();
    if (!out) return false;
  }
  if (mForward) mForward(text);
  return true;
}

}  // namespace brisko
