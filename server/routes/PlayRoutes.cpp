/*
 * Opens and closes play sessions. Starting one stores a random id and returns it; ending one takes
 * that id from the path, checks the score and its hash, and writes the result. A runner score may
 * also earn a draw point, worked out before the write from a rule object that requests share. Once
 * the write succeeds, that rule and the in-memory player index are brought up to date.
 */
#include <algorithm>

#include "engine/log/Log.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/auth/SecureRandom.h"
#include "server/http/AwaitOffThread.h"
#include "server/http/AwaitWrite.h"
#include "server/routes/Authenticator.h"
#include "server/routes/RequestForm.h"
#include "server/routes/Routes.h"
#include "server/routes/SessionId.h"
#include "server/routes/SessionRefusal.h"
#include "server/storage/Clock.h"
#include "server/storage/SqlTypes.h"

namespace brisko {
namespace {

asio::awaitable<HttpReply> StartPlay(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  HttpReply refusal;
  // No field is read from the form; parsing it only turns away a malformed request.
  if (!RequestForm::Parse(request, refusal)) co_return refusal;
  PlayStore::StartInput in;
  in.sessionId = RandomHex(kSessionIdBytes);
  in.userId = *auth.userId;
  in.now = NowMicros();
  in.maxOpen = ctx.settings.maxOpenSessions;
  // The constant true only gives AwaitWrite<bool> a result to hand back.
  const auto start = [in](Connection& c) {
    PlayStore::StartPlay(c, in);
    return true;
  };
  co_await AwaitWrite<bool>(ctx.database.Writes(), in.userId, start);
  co_return HttpReply{201, WriteReply(FromJsonOBStart{in.sessionId})};
}

// The draw point this end may earn; the open draw is read once a second.
asio::awaitable<std::optional<DrawStore::EarnInput>> DrawPointEarning(ServiceContext& ctx,
                                                                      const PlayStore::EndPlayInput& in) {
  DrawPointRule& rule = ctx.drawPointRule;
  // A request that claims the refresh must finish it, so both outcomes below report to the rule,
  // through SetOpenDraw or ReadFailed.
  if (rule.ClaimRefresh(in.now)) {
    std::optional<std::string> open;
    // Tells a successful read that found no open draw from a failed one, since `open` is empty in
    // both cases.
    bool read = false;
    try {
      const auto readDraw = [&draws = ctx.draws] { return draws.OpenDrawId(); };
      open = co_await AwaitOffThread<std::optional<std::string>>(ctx.readPool, readDraw);
      read = true;
    } catch (const SqlError& e) {
      // An unreachable database is logged by its gate, once an outage.
      if (!e.connectionLost()) LogWarn(std::string("the open draw could not be read: ") + e.what());
    } catch (const std::exception& e) {
      LogWarn(std::string("the open draw could not be read: ") + e.what());
    }
    if (read) {
      rule.SetOpenDraw(std::move(open), in.now);
    } else {
      // A failed read does not end the play with an error: the earning below is still worked out
      // from what the rule holds.
      rule.ReadFailed();
    }
  }
  co_return rule.EarningFor(in.userId, in.sessionId, in.score, in.now);
}

asio::awaitable<HttpReply> EndPlay(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  // A malformed id gets the same refusal as an unknown session, without reaching the database.
  if (!IsSessionId(request.pathTail)) co_return SessionRefusal(PlayStore::SessionCheck::Unknown);
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto scoreText = form->Single(fields::kScore);
  const auto score = scoreText ? ParseCount(*scoreText) : std::nullopt;
  if (!score) co_return ErrorReply(400, "score must be a whole number");

  // With a hash it is a runner score; without, an AR score.
  const int hashes = form->Count(fields::kHash);
  const auto hash = form->Single(fields::kHash);
  // Without this test a repeated or empty hash would leave `hash` unset, and the score would pass
  // as an AR score with no hash check.
  if (hashes > 1 || (hashes == 1 && !hash)) co_return ErrorReply(400, "hash sent more than once or empty");
  const std::string sessionId(request.pathTail);
  if (hash && !DigestsEqual(*hash, EndOfPlayHash(ctx.settings.signing, sessionId, *score))) {
    co_return ErrorReply(400, "the hash does not match the score");
  }

  PlayStore::EndPlayInput in;
  in.sessionId = sessionId;
  in.userId = *auth.userId;
  in.score = *score;
  in.runner = hash.has_value();
  in.now = NowMicros();
  // Runner and AR scores are each held to their own rate and slack.
  in.plausibility = in.runner ? PlayStore::Plausibility{ctx.settings.maxPointsPerSecond, ctx.settings.scoreSlack}
                              : PlayStore::Plausibility{ctx.settings.maxArPointsPerSecond, ctx.settings.arScoreSlack};
  // Must follow the assignments above, which the rule reads, and precede `end`, which copies `in`
  // together with the earning.
  if (in.runner) in.earn = co_await DrawPointEarning(ctx, in);
  const auto end = [in](Connection& c) { return PlayStore::EndPlay(c, in); };
  const auto outcome = co_await AwaitWrite<PlayStore::EndPlayOutcome>(ctx.database.Writes(), in.userId, end);
  if (outcome.check != PlayStore::SessionCheck::Open) co_return SessionRefusal(outcome.check);
  // Reached only when the session was open, so a refused end never marks its point as seen.
  if (in.earn) ctx.drawPointRule.Seen(*in.earn);
  // On the board before the answer: the player's next read shows it.
  if (outcome.newBest) ctx.players.Apply(*outcome.newBest);
  co_return HttpReply{200, "{}"};
}

}  // namespace

// Ending a play is a prefix route, because the session id is the rest of the path.
void AddPlayRoutes(Router& router, ServiceContext& context) {
  router.Exact(http::verb::post, std::string(paths::kPlayStart),
               [&context](const HttpRequest& r) { return StartPlay(context, r); });
  router.Prefix(http::verb::post, std::string(paths::kPlayEndPrefix),
                [&context](const HttpRequest& r) { return EndPlay(context, r); });
}

}  // namespace brisko
