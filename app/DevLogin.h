#pragma once

#include <filesystem>
#include <string>

namespace brisko {

class PreferenceStore;

// Logs a mobile number in as the menu's login would, reading the PIN from
// the dev SMS outbox of a service on this machine, and stores every key a
// logged-in player has: the token's three pieces, "Pre", "Post",
// "mMobileNumber", "mNickName" when the player has one, and the three
// "FirstLogin" keys. Neither the PIN nor the token is ever printed or
// logged. False, with `error`, when a step fails; nothing is stored then.
bool DevLogin(const std::string& serviceBase, const std::filesystem::path& smsOutbox, const std::string& mobile,
              PreferenceStore& store, std::string& error);

// The last PIN the dev SMS outbox holds for a number given by its nine
// digits; empty when there is none.
[[nodiscard]] std::string DevOutboxPin(const std::filesystem::path& smsOutbox, const std::string& nineDigits);

}  // namespace brisko
