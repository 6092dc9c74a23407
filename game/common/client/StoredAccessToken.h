#pragma once

#include <string>
#include <string_view>

namespace brisko {

class PreferenceStore;

// The access token kept in the preference store as its three pieces "key1",
// "key2" and "key3" (protocol/TokenLayout.h). Stored once a PIN is
// accepted; every controller that calls the service rebuilds its own copy
// (the runner and the AR game at each start of play). With nothing stored
// the token is empty.
void StoreAccessToken(PreferenceStore& store, std::string_view token);
[[nodiscard]] std::string RebuildAccessToken(const PreferenceStore& store);

}  // namespace brisko
