#pragma once

#include "server/http/Router.h"
#include "server/storage/Repository.h"

namespace brisko {

// How a play session that cannot take a score is answered.
[[nodiscard]] inline HttpReply SessionRefusal(Repository::SessionCheck check) {
  switch (check) {
    case Repository::SessionCheck::Unknown:
      return ErrorReply(404, "no such play session");
    case Repository::SessionCheck::NotYours:
      return ErrorReply(403, "the play session belongs to another player");
    case Repository::SessionCheck::Ended:
      return ErrorReply(409, "the play session has ended");
    case Repository::SessionCheck::Implausible:
      return ErrorReply(422, "the score cannot be reached in the time played");
    case Repository::SessionCheck::Open:
      break;
  }
  return ErrorReply(500, "internal error");
}

}  // namespace brisko
