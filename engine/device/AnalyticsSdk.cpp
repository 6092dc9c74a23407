/*
 * Chooses the object that answers the game's SDK calls and provides the one that merely records
 * them. Sdks looks in two shared slots and falls back to a single static recorder for a slot left
 * empty, so callers get a usable reference either way. The recorder's SDK calls go through Record,
 * which decides their result.
 */
#include "engine/device/AnalyticsSdk.h"

namespace brisko {

namespace {
struct Installed {
  std::shared_ptr<AttributionSdk> attribution;
  std::shared_ptr<SocialSdk> social;
};
Installed& Slots() {
  static Installed installed;
  return installed;
}
}  // namespace

bool RecordingSdks::Record(SdkCall call) {
  // Kept even when failCalls is set, so a test can see the calls that were made to fail.
  mCalls.push_back(std::move(call));
  return !failCalls;
}

bool RecordingSdks::SetDeveloperKey(const std::string& key) {
  // The key is a secret: only whether one was given is kept.
  return Record({"attribution", "SetDeveloperKey", key.empty() ? "" : "<set>", {}});
}

bool RecordingSdks::SetAppId(const std::string& appId) { return Record({"attribution", "SetAppId", appId, {}}); }

bool RecordingSdks::Init(const std::string& developerKey, const std::string& callbackObject) {
  return Record({"attribution", "Init", callbackObject, {{"developerKey", developerKey.empty() ? "" : "<set>"}}});
}

bool RecordingSdks::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  return Record({"attribution", "TrackEvent", name, values});
}

bool RecordingSdks::Init(const std::function<void()>& done) {
  const bool ok = Record({"social", "Init", "", {}});
  if (!ok) return false;
  // Set before the callback, which may already ask IsInitialized. On failure neither happens.
  mSocialInitialized = true;
  if (done) done();
  return true;
}

bool RecordingSdks::ActivateApp() { return Record({"social", "ActivateApp", "", {}}); }

bool RecordingSdks::LogAppEvent(const std::string& name) { return Record({"social", "LogAppEvent", name, {}}); }

RecordingSdks& Sdks::Recorder() {
  static RecordingSdks recorder;
  return recorder;
}

AttributionSdk& Sdks::Attribution() {
  // The slot owns the object, so a reference from here must not be kept across Install or Reset.
  return Slots().attribution ? *Slots().attribution : static_cast<AttributionSdk&>(Recorder());
}

SocialSdk& Sdks::Social() { return Slots().social ? *Slots().social : static_cast<SocialSdk&>(Recorder()); }

void Sdks::Install(std::shared_ptr<AttributionSdk> attribution, std::shared_ptr<SocialSdk> social) {
  Slots().attribution = std::move(attribution);
  Slots().social = std::move(social);
}

void Sdks::Reset() {
  Install(nullptr, nullptr);
  // Assigning over the recorder keeps references to it valid, and also clears failCalls and the
  // initialized state.
  Recorder() = RecordingSdks{};
}

}  // namespace brisko
