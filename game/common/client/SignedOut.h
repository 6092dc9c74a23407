#pragma once

namespace brisko {

struct HttpResponse;
class PreferenceStore;

// A call refused because the service no longer takes the stored token (a
// PIN login on another phone replaced it, or it expired): 401 without the
// block's message. A blocked player is told apart; a network failure is
// not a refusal.
[[nodiscard]] bool TokenNoLongerTaken(const HttpResponse& reply);

// Forgets the login, not the player's values: the token goes, and the menu
// opens on the login panels and says why (prefs::kLoggedOutNotice).
void ForgetLogin(PreferenceStore& store);

}  // namespace brisko
