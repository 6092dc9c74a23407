/*
 * Settles who is calling in steps of rising cost: header present, token verified, player found in
 * memory, and only then a database read. Callers test `userId` and send `refusal` as it stands
 * when it is empty.
 */
#include "server/routes/Authenticator.h"

#include "protocol/Replies.h"
#include "server/http/AwaitOffThread.h"
#include "server/http/Router.h"
#include "server/storage/Clock.h"

namespace brisko {

asio::awaitable<AuthResult> Authenticate(ServiceContext& context, const HttpRequest& request, int blockedStatus) {
  AuthResult result;
  if (request.authorization.empty()) {
    result.refusal = ErrorReply(401, "missing access token");
    co_return result;
  }
  auto claims = context.jwt.Verify(request.authorization, NowMicros() / 1'000'000);
  if (!claims) {
    result.refusal = ErrorReply(401, "invalid access token");
    co_return result;
  }
  auto held = context.players.Find(claims->subject);
  // A token of generation 5 against a held 4 forces a read; a token of 4 against a held 5 does
  // not, and is refused below.
  if (!held || held->tokenGeneration < claims->generation) {
    const std::string id = claims->subject;
    const auto lookup = [&store = context.playerStore, id] { return store.FindPlayer(id); };
    const auto row = co_await AwaitOffThread<std::optional<PlayerRecord>>(context.readPool, lookup);
    if (!row) {
      result.refusal = ErrorReply(401, "unknown player");
      co_return result;
    }
    // Only an absent player is added to the index. For a stale entry the row serves this request
    // alone.
    if (!held) context.players.Apply({0, *row});
    held = PlayerIndex::Caller{row->blocked, row->tokenGeneration};
  }
  if (held->tokenGeneration != claims->generation) {
    result.refusal = ErrorReply(401, "the access token was replaced by a newer login");
  } else if (held->blocked) {
    result.refusal = ErrorReply(static_cast<unsigned>(blockedStatus), kBlockedPlayerMessage);
  } else {
    result.userId = std::move(claims->subject);
  }
  co_return result;
}

}  // namespace brisko
