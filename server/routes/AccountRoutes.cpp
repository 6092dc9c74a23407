/*
 * Three POST handlers take a player from a mobile number to a named account: a login records a PIN
 * and sends it by SMS, the PIN is exchanged for a signed token, and the token then allows a
 * nickname change. Input is checked first, the directory and SMS gateway are awaited on their own
 * pools, and database changes are awaited through the write queue. A successful PIN entry or
 * rename also updates the in-memory player index, which Authenticate consults on later calls.
 * Logins share one PinMessageOrder, which gives each stored PIN its place among the number's
 * messages.
 */
#include "engine/log/Log.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "server/accounts/MobileNumber.h"
#include "server/accounts/NicknameRule.h"
#include "server/auth/PinHash.h"
#include "server/auth/SecureRandom.h"
#include "server/gateways/AwaitGateway.h"
#include "server/gateways/PinMessageOrder.h"
#include "server/http/AwaitWrite.h"
#include "server/metrics/ServiceMetrics.h"
#include "server/routes/Authenticator.h"
#include "server/routes/RateLimited.h"
#include "server/routes/RequestForm.h"
#include "server/routes/Routes.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

// Settings hold seconds while NowMicros counts microseconds, so durations are multiplied by this
// and token times are divided by it.
constexpr std::int64_t kMicros = 1'000'000;

asio::awaitable<HttpReply> Login(ServiceContext& ctx, PinMessageOrder& order, const HttpRequest& request) {
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto field = form->Single(fields::kMobile);
  const auto mobile = field ? NormaliseMobile(*field) : std::nullopt;
  if (!mobile) co_return ErrorReply(400, "the number is not valid");

  const std::int64_t now = NowMicros();
  // Asked before the directory, the database and the SMS gateway, so a refused address costs none
  // of them.
  if (!ctx.addressLimiter.Allow(std::string(request.remoteAddress), now)) {
    Metrics().sms.Refused(SmsLimit::PerAddress);
    co_return RateLimited();
  }

  // The directory may be an operator's remote one: asked on its own pool.
  struct Standing {
    std::optional<Subscriber> line;
    bool blocked = false;
  };
  const std::string number = *mobile;
  const auto lookUp = [&ctx, number] {
    // Only `line` is initialised here; `blocked` stays false for a number that has no account yet,
    // which lets a first login through.
    Standing standing{ctx.directory.Find(number)};
    const auto user = ctx.accounts.FindUserByMobile(number);
    standing.blocked = user && user->blocked;
    return standing;
  };
  // Stays empty when the gateway is unavailable, which gives the 502 below. Other exceptions are
  // not caught here and leave the handler.
  std::optional<Standing> found;
  try {
    found = co_await AwaitGateway<Standing>(ctx.gateways.directory, lookUp);
  } catch (const GatewayUnavailable& e) {
    LogWarn("a login could not ask the directory: " + std::string(e.what()));
  }
  if (!found) co_return ErrorReply(502, "the PIN could not be sent, try again later");
  const Standing& standing = *found;
  // Outside production a number the directory does not know is still accepted, and the store is
  // told to provision it as prepaid. In production the same number gets 400.
  const bool provision = !standing.line && !ctx.settings.production;
  if (!standing.line && !provision) co_return ErrorReply(400, "the number is not a subscriber of the operator");
  if (standing.line && standing.line->corporate) co_return ErrorReply(451, "corporate lines cannot play");
  if (standing.blocked) co_return ErrorReply(403, kBlockedPlayerMessage);
  const bool postpaid = standing.line && standing.line->postpaid;

  const std::string pin = RandomPin();
  AccountStore::LoginInput in;
  in.mobile = number;
  // EnterPin recomputes this hash from the same key and number, so both handlers must pass the
  // number through NormaliseMobile first.
  in.pinHash = HashPin(ctx.settings.pinKey, number, pin);
  in.now = now;
  // With a lifetime of 300 seconds the PIN expires at now + 300,000,000. The login window below is
  // reckoned the same way, backwards from `now`.
  in.pinExpiresAt = now + ctx.settings.pinLifetimeSeconds * kMicros;
  in.pinTries = ctx.settings.pinTries;
  in.windowStart = now - ctx.settings.numberWindowSeconds * kMicros;
  in.limit = ctx.settings.loginsPerNumber;
  in.provisionPrepaid = provision;
  struct Recorded {
    AccountStore::LoginOutcome outcome = AccountStore::LoginOutcome::RateLimited;
    std::uint64_t place = 0;  // of the PIN, among the number's messages
  };
  // `in` is copied because the write runs apart from this coroutine's own steps. The place is
  // taken inside the write and only for a stored PIN, so a rate-limited login takes no place.
  const auto record = [in, &order](Connection& c) {
    Recorded recorded{AccountStore::RecordLogin(c, in)};
    if (recorded.outcome == AccountStore::LoginOutcome::PinStored) recorded.place = order.Made(in.mobile);
    return recorded;
  };
  const auto recorded = co_await AwaitWrite<Recorded>(ctx.database.Writes(), in.mobile, record);
  if (recorded.outcome == AccountStore::LoginOutcome::RateLimited) {
    Metrics().sms.Refused(SmsLimit::PerNumber);
    co_return RateLimited();
  }

  const SmsMessage message{InternationalMobile(number), "Your Brisko PIN is " + pin};
  // The job owns copies of the number, place and text. `order` is only referenced, and is kept
  // alive by the route's handler.
  const auto send = [&sms = ctx.sms, &order, number, place = recorded.place, message] {
    return order.Send(sms, number, place, message);
  };
  // Lets AwaitGateway recognise a normal return of false as a message that was not taken, besides
  // the failures that arrive as exceptions.
  const auto notTaken = [](bool sent) { return !sent; };
  bool sent = false;
  try {
    sent = co_await AwaitGateway<bool>(ctx.gateways.sms, send, notTaken);
  } catch (const GatewayUnavailable& e) {
    LogWarn(e.what());
  }
  // Reached both by a returned false and by an unavailable gateway. The login was recorded before
  // the send, so it still stands when this 502 goes out.
  if (!sent) {
    LogWarn("the SMS gateway did not take a PIN message");
    co_return ErrorReply(502, "the PIN could not be sent");
  }
  Metrics().sms.sent.Add();
  // The two flags are opposites. A provisioned number has no directory line, so `postpaid` is
  // false and the reply carries true, false.
  co_return HttpReply{201, WriteReply(FromJsonOBMobile{number, !postpaid, postpaid})};
}

asio::awaitable<HttpReply> EnterPin(ServiceContext& ctx, const HttpRequest& request) {
  // The number as the game typed it ("0771234567", "+94 771234567").
  const auto typed = PathSegmentDecode(request.pathTail);
  const auto mobile = typed ? NormaliseMobile(*typed) : std::nullopt;
  if (!mobile) co_return ErrorReply(400, "the number is not valid");
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto code = form->Single(fields::kCode);
  // The length is checked on the text, so leading zeros matter: "012345" has six characters, while
  // "12345" is refused.
  if (!code || code->size() != 6 || !ParseCount(*code)) co_return ErrorReply(400, "the PIN must be six digits");

  const std::int64_t now = NowMicros();
  AccountStore::PinInput in{*mobile, HashPin(ctx.settings.pinKey, *mobile, *code), now, RandomHex(12)};
  const auto accept = [in](Connection& c) { return AccountStore::AcceptPin(c, in); };
  const auto outcome = co_await AwaitWrite<AccountStore::PinOutcome>(ctx.database.Writes(), *mobile, accept);
  if (outcome.status == AccountStore::PinStatus::Blocked) co_return ErrorReply(403, kBlockedPlayerMessage);
  if (outcome.status == AccountStore::PinStatus::Refused) co_return ErrorReply(401, "wrong or expired PIN");

  // The new generation counts at once: tokens of earlier logins are refused.
  ctx.players.Apply(outcome.change);
  const PlayerRecord& player = outcome.change.player;
  // The token carries the generation the write has just returned, and its time is in seconds:
  // 1,700,000,000,123,456 microseconds become 1,700,000,000. Authenticate divides the clock in the
  // same way before verifying.
  const std::string token = ctx.jwt.Sign(player.id, player.tokenGeneration, now / kMicros);
  // The game opens its nickname panel when `name` equals the number as
  // typed, so a player without a nickname is answered in that form.
  const bool named = player.name != player.mobile;
  // Without a nickname, a player who typed "0771234567" gets that text in both fields. With one,
  // the reply holds the stored mobile and the nickname.
  FromJsonOBtoken reply{player.id, named ? player.mobile : *typed, named ? player.name : *typed, token};
  co_return HttpReply{200, WriteReply(reply)};
}

asio::awaitable<HttpReply> SetName(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto name = form->Single(fields::kName);
  if (!name || !IsValidNickname(*name)) co_return ErrorReply(400, "invalid name");

  const std::string userId = *auth.userId;
  const std::string chosen = *name;
  const auto rename = [userId, chosen](Connection& c) { return AccountStore::SetNickname(c, userId, chosen); };
  try {
    const auto outcome = co_await AwaitWrite<AccountStore::NicknameOutcome>(ctx.database.Writes(), userId, rename);
    if (outcome.taken) co_return ErrorReply(403, "name already taken");
    // The store may report no change; the index is then left alone and the answer is still 202.
    if (outcome.change) ctx.players.Apply(*outcome.change);
  } catch (const SqlError& e) {
    // Two players claiming one name at once: the index decides.
    if (!e.uniqueViolation()) throw;
    co_return ErrorReply(403, "name already taken");
  }
  co_return HttpReply{202};
}

}  // namespace

// The handlers keep `context` by reference, so it must outlive the router and the requests in
// progress.
void AddAccountRoutes(Router& router, ServiceContext& context) {
  // Shared by the login route's handler copies; lives as long as the router.
  auto order = std::make_shared<PinMessageOrder>();
  router.Exact(http::verb::post, std::string(paths::kLogin),
               [&context, order](const HttpRequest& r) { return Login(context, *order, r); });
  router.Prefix(http::verb::post, std::string(paths::kPinPrefix),
                [&context](const HttpRequest& r) { return EnterPin(context, r); });
  router.Exact(http::verb::post, std::string(paths::kNickname),
               [&context](const HttpRequest& r) { return SetName(context, r); });
}

}  // namespace brisko
