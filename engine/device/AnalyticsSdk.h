#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brisko {

// The install-attribution SDK, as the game uses it.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual bool SetDeveloperKey(const std::string& key) = 0;
  virtual bool SetAppId(const std::string& appId) = 0;
  virtual bool Init(const std::string& developerKey, const std::string& callbackObject) = 0;
  virtual bool TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

// The social-network SDK, as the game uses it.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  // Runs `done` once initialisation finished (at once here).
  virtual bool Init(const std::function<void()>& done) = 0;
  virtual bool ActivateApp() = 0;
  virtual bool LogAppEvent(const std::string& name) = 0;
};

// One call to an SDK, as recorded. The developer key is kept as a marker,
// never in the clear.
struct SdkCall {
  std::string sdk;     // "attribution" or "social"
  std::string method;  // "SetDeveloperKey", "TrackEvent", ...
  std::string name;    // event name, app id, callback object
  std::map<std::string, std::string> values;
};

// Both SDKs in one recorder: desktop and headless builds send nothing
// anywhere, tests read the calls.
class RecordingSdks : public AttributionSdk, public SocialSdk {
 public:
  bool SetDeveloperKey(const std::string& key) override;
  bool SetAppId(const std::string& appId) override;
  bool Init(const std::string& developerKey, const std::string& callbackObject) override;
  bool TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
  [[nodiscard]] bool IsInitialized() const override { return mSocialInitialized; }
  bool Init(const std::function<void()>& done) override;
  bool ActivateApp() override;
  bool LogAppEvent(const std::string& name) override;

  [[nodiscard]] const std::vector<SdkCall>& calls() const { return mCalls; }
  void Clear() { mCalls.clear(); }
  // Makes every later call report failure, to test the game's handling.
  bool failCalls = false;

 private:
  bool Record(SdkCall call);
  std::vector<SdkCall> mCalls;
  bool mSocialInitialized = false;
};

// The process's SDKs. By default one shared RecordingSdks serves both.
class Sdks {
 public:
  [[nodiscard]] static AttributionSdk& Attribution();
  [[nodiscard]] static SocialSdk& Social();
  [[nodiscard]] static RecordingSdks& Recorder();
  // One object may serve both (the desktop's JsonLinesAnalytics does).
  static void Install(std::shared_ptr<AttributionSdk> attribution, std::shared_ptr<SocialSdk> social);
  // Back to the shared recorder, emptied.
  static void Reset();
};

}  // namespace brisko
