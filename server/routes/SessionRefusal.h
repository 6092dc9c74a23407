/*
 * Maps the result of a play session check to the error reply sent to the game, so that routes
 * refuse the same problem with the same status.
 */
#pragma once

#include "server/http/Router.h"
#include "server/storage/PlayStore.h"

namespace brisko {

// How a play session that cannot take a score is answered.
[[nodiscard]] inline HttpReply SessionRefusal(PlayStore::SessionCheck check) {
  switch (check) {
    case PlayStore::SessionCheck::Unknown: return ErrorReply(404, "no such play session");
    case PlayStore::SessionCheck::NotYours: return ErrorReply(403, "the play session belongs to another player");
    case PlayStore::SessionCheck::Ended: return ErrorReply(409, "the play session has ended");
    case PlayStore::SessionCheck::Implausible: return ErrorReply(422, "the score cannot be reached in the time played");
    // An open session is no ground for refusal, so callers test for Open first; passing it here
    // gives the 500 below.
    case PlayStore::SessionCheck::Open: break;
  }
  return ErrorReply(500, "internal error");
}

}  // namespace brisko
