/*
 * Hands out nonces for play sessions and redeems sessions for data gifts. Each route authenticates
 * the caller first, then checks the shape of the session id, and only then queues a write keyed by
 * the user. Three redeem routes differ in the proof they ask for (a digest with a nonce, a digest
 * alone, or none when the settings allow it) and meet in Redeem, which draws the gift and turns
 * the store's outcome into a reply. Session problems found by the store are answered through
 * SessionRefusal.
 */
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/auth/SecureRandom.h"
#include "server/http/AwaitWrite.h"
#include "server/routes/Authenticator.h"
#include "server/routes/QueryString.h"
#include "server/routes/RequestForm.h"
#include "server/routes/Routes.h"
#include "server/routes/SessionId.h"
#include "server/routes/SessionRefusal.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

// The path constant may carry a query after '?', which is cut off because the router is given the
// bare path. Without a '?', find gives npos and substr keeps the whole text.
constexpr std::string_view kNoncePath = paths::kRewardNonce.substr(0, paths::kRewardNonce.find('?'));
constexpr std::string_view kSessionQueryField = "session_id";
constexpr std::size_t kNonceBytes = 16;
constexpr std::int64_t kMicros = 1'000'000;

asio::awaitable<HttpReply> IssueNonce(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  // The value is empty when the field is absent, sent twice or does not decode, so all three end
  // in the same 400.
  const QueryField session = FindQueryField(request.query, kSessionQueryField);
  if (!session.value) co_return ErrorReply(400, "session_id is needed once");
  // An id of the wrong shape cannot name a session, so it gets the same answer as an unknown one,
  // without a database write.
  if (!IsSessionId(*session.value)) co_return SessionRefusal(PlayStore::SessionCheck::Unknown);
  RewardStore::NonceInput in;
  in.sessionId = *session.value;
  in.userId = *auth.userId;
  in.nonce = RandomHex(kNonceBytes);
  in.now = NowMicros();
  // Times are in microseconds and the setting is in seconds: a lifetime of 300 adds 300,000,000.
  in.expiresAt = in.now + ctx.settings.rewards.nonceLifetimeSeconds * kMicros;
  const auto issue = [in](Connection& c) { return RewardStore::IssueNonce(c, in); };
  const auto check = co_await AwaitWrite<PlayStore::SessionCheck>(ctx.database.Writes(), in.userId, issue);
  if (check != PlayStore::SessionCheck::Open) co_return SessionRefusal(check);
  co_return HttpReply{200, WriteReply(FromJsonOBNonceRequest{in.nonce})};
}

// The gift, if any: drawn here by chance, granted in the transaction.
asio::awaitable<HttpReply> Redeem(ServiceContext& ctx, const std::string& userId, std::string_view sessionId,
                                  std::optional<std::string> nonceDigest) {
  // The settings are held by reference across the co_await below, so they must outlive the
  // request.
  const RewardSettings& rules = ctx.settings.rewards;
  RewardStore::RedeemInput in;
  in.sessionId = std::string(sessionId);
  in.userId = userId;
  in.nonceDigest = std::move(nonceDigest);
  // A pointer, not a copy: the queued write reads the signing texts through it, so they must stay
  // in place until it has run.
  in.signing = &ctx.settings.signing;
  in.now = NowMicros();
  // The day comes from the same clock reading as `now`, so the two cannot disagree around
  // midnight.
  in.day = ctx.calendar.Day(in.now);
  in.lucky = RandomChance(rules.chance);
  in.sizesMb = rules.sizesMb;
  // A size is picked whether or not the chance came up. The list must hold at least one size,
  // because the index is drawn from its length.
  in.sizeMb = rules.sizesMb[RandomBelow(static_cast<std::uint32_t>(rules.sizesMb.size()))];
  in.perSession = rules.perSession;
  in.perUserPerDay = rules.perUserPerDay;
  in.dailyBudgetMb = rules.dailyBudgetMb;
  in.writers = ctx.database.Writes().Writers();
  in.rewardType = rules.rewardType;
  // The input is copied into the write, while the gift gateway is shared by reference.
  const auto redeem = [in, &gifts = ctx.dataBundles](Connection& c) { return RewardStore::Redeem(c, in, gifts); };
  const auto outcome = co_await AwaitWrite<RewardStore::RedeemOutcome>(ctx.database.Writes(), in.userId, redeem);
  using Status = RewardStore::RedeemStatus;
  switch (outcome.status) {
    case Status::Granted:
      co_return HttpReply{200,
                          WriteReply(FromJsonOBRewardHit{rules.rewardType, static_cast<std::int32_t>(outcome.sizeMb)})};
    case Status::NothingToGive:
      // Not 404: the AR game reads that as "try without validation".
      co_return ErrorReply(406, "no gift this time");
    case Status::BadSession: co_return SessionRefusal(outcome.session);
    case Status::WrongNonce: co_return ErrorReply(403, "the nonce is not the session's outstanding one");
    case Status::NonceSpent: co_return ErrorReply(409, "the nonce was used");
    case Status::NonceExpired: co_return ErrorReply(410, "the nonce expired");
  }
  // Reached only if the status is none of the values handled above.
  co_return ErrorReply(500, "internal error");
}

// "<session>/<digest>" of a two-segment redeem path.
std::pair<std::string_view, std::string_view> SessionAndDigest(std::string_view tail) {
  // "ab/cd" gives "ab" and "cd". Without a slash both halves would be the whole tail, so callers
  // need a path that has one.
  const std::size_t slash = tail.find('/');
  return {tail.substr(0, slash), tail.substr(slash + 1)};
}

// The digest in the path is checked before the body is parsed. The form's nonce is handed to
// Redeem as the digest to match against the session.
asio::awaitable<HttpReply> RunnerRedeem(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  const auto [session, digest] = SessionAndDigest(request.pathTail);
  if (!IsSessionId(session)) co_return SessionRefusal(PlayStore::SessionCheck::Unknown);
  // The expected digest is computed from the session id in the path, so a digest made for one
  // session does not fit another.
  if (!DigestsEqual(digest, RunnerRedeemPathDigest(ctx.settings.signing, session))) {
    co_return ErrorReply(403, "the redeem digest does not match");
  }
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  auto nonce = form->Single(fields::kNonce);
  if (!nonce) co_return ErrorReply(400, "nonce is needed once");
  co_return co_await Redeem(ctx, *auth.userId, session, std::move(nonce));
}

// Accepts a digest made with either key. The first key's digest is redeemed directly unless keys
// are rotating; then the 201 ends the request with no gift drawn, and a later request with the
// second key's digest does the redeeming. No nonce is passed on.
asio::awaitable<HttpReply> ArRedeem(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  const auto [session, digest] = SessionAndDigest(request.pathTail);
  if (!IsSessionId(session)) co_return SessionRefusal(PlayStore::SessionCheck::Unknown);
  const SigningTexts& signing = ctx.settings.signing;
  if (DigestsEqual(digest, ArRedeemDigest(signing, session))) {
    // With the keys rotating, the game is sent on to the second key.
    if (ctx.settings.rewards.keyRotation) co_return HttpReply{201, "{}"};
  } else if (!DigestsEqual(digest, ArRedeemSecondKeyDigest(signing, session))) {
    co_return ErrorReply(403, "the redeem digest does not match");
  }
  co_return co_await Redeem(ctx, *auth.userId, session, std::nullopt);
}

// Without a digest nothing shows the request comes from the game.
asio::awaitable<HttpReply> UnvalidatedRedeem(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  if (!ctx.settings.rewards.allowUnvalidatedRedeem) co_return ErrorReply(403, "a redeem needs its digest");
  // The whole tail is taken as the session id; a slash in it fails the check.
  if (!IsSessionId(request.pathTail)) co_return SessionRefusal(PlayStore::SessionCheck::Unknown);
  co_return co_await Redeem(ctx, *auth.userId, request.pathTail, std::nullopt);
}

}  // namespace

void AddRewardRoutes(Router& router, ServiceContext& context) {
  const std::string prefix(paths::kRewardRedeemPrefix);
  router.Exact(http::verb::get, std::string(kNoncePath),
               [&context](const HttpRequest& r) { return IssueNonce(context, r); });
  // The three redeem routes share one prefix. The method tells POST from GET, and the 2 asks for
  // the session and digest segments that SessionAndDigest splits.
  router.Prefix(
      http::verb::post, prefix, [&context](const HttpRequest& r) { return RunnerRedeem(context, r); }, 2);
  router.Prefix(
      http::verb::get, prefix, [&context](const HttpRequest& r) { return ArRedeem(context, r); }, 2);
  router.Prefix(http::verb::get, prefix, [&context](const HttpRequest& r) { return UnvalidatedRedeem(context, r); });
}

}  // namespace brisko
