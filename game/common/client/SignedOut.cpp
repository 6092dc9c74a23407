/*
 * Tells a refused login from other failures by the reply, and clears the stored login by writing
 * defaults back.
 */
#include "game/common/client/SignedOut.h"

#include "engine/net/HttpResponse.h"
#include "game/common/state/PrefKeys.h"
#include "protocol/Replies.h"

namespace brisko {

bool TokenNoLongerTaken(const HttpResponse& reply) {
  if (reply.networkFailure || reply.status != 401) return false;
  const ReplyRead<RateLimitCheck> refusal = ReadReply<RateLimitCheck>(reply.body);
  // A 401 whose body does not read as the record also counts as a lost token; only the block's own
  // message rules it out.
  return !(refusal && refusal.record->message == kBlockedPlayerMessage);
}

void ForgetLogin(PreferenceStore& store) {
  SetPref(store, prefs::kTokenPiece1, prefs::kTokenPiece1.defaultValue);
  SetPref(store, prefs::kTokenPiece2, prefs::kTokenPiece2.defaultValue);
  SetPref(store, prefs::kTokenPiece3, prefs::kTokenPiece3.defaultValue);
  SetPref(store, prefs::kFirstLoginX, prefs::kFirstLoginX.defaultValue);
  SetPref(store, prefs::kFirstLoginXX, prefs::kFirstLoginXX.defaultValue);
  // The one value set rather than reset.
  SetPref(store, prefs::kLoggedOutNotice, 1);
}

}  // namespace brisko
