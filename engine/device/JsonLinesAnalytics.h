#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/device/AnalyticsSdk.h"

namespace brisko {

// The desktop's attribution and social SDKs: neither exists off a phone, so
// each event is written as one JSON line to a file in the data folder
// ("analytics.jsonl"), and handed to `forward` when one is set (the game
// posts it to an analytics address of its settings):
//
//   {"time":"2025-01-31T09:12:44Z","sdk":"attribution","event":"Launch","values":{"Launch":"First Launch"}}
//   {"time":"2025-01-31T09:12:44Z","sdk":"social","event":"Launch : First Launch"}
//
// The developer key is never written. A line that cannot be written makes
// the call report failure; nothing is retried.
class JsonLinesAnalytics : public AttributionSdk, public SocialSdk {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file, std::function<void(const std::string&)> forward = {});

  bool SetDeveloperKey(const std::string& key) override;
  bool SetAppId(const std::string& appId) override;
  bool Init(const std::string& developerKey, const std::string& callbackObject) override;
  bool TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  [[nodiscard]] bool IsInitialized() const override { return mSocialInitialized; }
  bool Init(const std::function<void()>& done) override;
  bool ActivateApp() override;
  bool LogAppEvent(const std::string& name) override;

  [[nodiscard]] const std::filesystem::path& file() const { return mFile; }

 private:
  bool Write(const std::string& sdk, const std::string& event, const std::map<std::string, std::string>* values);

  std::filesystem::path mFile;
  std::function<void(const std::string&)> mForward;
  std::string mAppId;
  bool mAttributionStarted = false;
  bool mSocialInitialized = false;
};

}  // namespace brisko
