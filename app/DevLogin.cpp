/*
 * Logs a number in to a development service without a person typing the PIN. `DevLogin` posts the
 * number, has `DevOutboxPin` read the PIN from the SMS outbox file, posts that PIN back and then
 * writes the account into the preference store. The two requests are sent one after the other and
 * block the caller, since the PIN is looked for once the login has been answered.
 */
#include "app/DevLogin.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"

namespace brisko {

namespace {

constexpr std::chrono::milliseconds kReplyBound{10'000};
constexpr std::string_view kPinText = "Your Brisko PIN is ";

// Makes the asynchronous client blocking. A request not done within ten seconds comes back as a
// default-constructed response, so a timeout has no separate signal.
HttpResponse SendAndWait(HttpClient& client, const HttpRequest& request) {
  auto pending = client.Send(request);
  client.AwaitAll(kReplyBound);
  return pending->Done() ? pending->Response() : HttpResponse{};
}

}  // namespace

// Reads the outbox as one JSON object per line and compares `to` with 94 plus the nine digits.
// Later matches overwrite earlier ones, so the newest PIN wins; an outbox that cannot be opened
// gives an empty string.
std::string DevOutboxPin(const std::filesystem::path& outbox, const std::string& nineDigits) {
  std::ifstream in(outbox);
  std::string line;
  std::string pin;
  const std::string to = "94" + nineDigits;
  while (std::getline(in, line)) {
    // With exceptions switched off, a line that is not valid JSON parses to a discarded value,
    // which is not an object and is skipped below.
    const nlohmann::json message = nlohmann::json::parse(line, nullptr, false);
    if (!message.is_object() || message.value("to", "") != to) continue;
    const std::string text = message.value("text", "");
    if (text.starts_with(kPinText)) pin = text.substr(kPinText.size());
  }
  return pin;
}

bool DevLogin(const std::string& serviceBase, const std::filesystem::path& smsOutbox, const std::string& mobile,
              PreferenceStore& store, std::string& error) {
  HttpClient client;
  const HttpResponse login =
      SendAndWait(client, ServicePost(serviceBase, paths::kLogin, {{std::string(fields::kMobile), mobile}}, kNoToken));
  // A body is parsed after a 201 alone; with another status the read stays empty and the error
  // reports that status.
  const auto line = login.status == 201 ? ReadReply<FromJsonOBMobile>(login.body) : ReplyRead<FromJsonOBMobile>{};
  if (!line) {
    error = "the service refused the login of " + mobile + " (status " + std::to_string(login.status) + ")";
    return false;
  }
  // The service's form of the number is used from here on, not the caller's `mobile`: the outbox
  // search, the PIN path and the stored number must agree.
  const std::string nineDigits = line.record->mobile;
  const std::string pin = DevOutboxPin(smsOutbox, nineDigits);
  if (pin.empty()) {
    error = "no PIN for " + nineDigits + " in " + smsOutbox.string();
    return false;
  }
  const HttpResponse accepted =
      SendAndWait(client, ServicePost(serviceBase, std::string(paths::kPinPrefix) + nineDigits,
                                      {{std::string(fields::kCode), pin},
                                       {std::string(fields::kGiveThisMan), std::string(fields::kGiveThisManValue)}},
                                      kNoToken));
  const auto account = accepted.status == 200 ? ReadReply<FromJsonOBtoken>(accepted.body) : ReplyRead<FromJsonOBtoken>{};
  if (!account || account.record->token.empty()) {
    error = "the service refused the PIN of " + nineDigits + " (status " + std::to_string(accepted.status) + ")";
    return false;
  }
  // Storing starts after the last return that can fail, so a refused login leaves the store as it
  // was.
  StoreAccessToken(store, account.record->token);
  SetPref(store, prefs::kPrepaid, line.record->isPrepaid ? 1 : 0);
  SetPref(store, prefs::kPostpaid, line.record->isPostpaid ? 1 : 0);
  SetPref(store, prefs::kMobileNumber, nineDigits);
  // Until a nickname is chosen the service names the player by the number.
  if (account.record->name != nineDigits) SetPref(store, prefs::kNickName, account.record->name);
  for (IntPref key : {prefs::kFirstLogin, prefs::kFirstLoginX, prefs::kFirstLoginXX}) SetPref(store, key, 1);
  return true;
}

}  // namespace brisko
