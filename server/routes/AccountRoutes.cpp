#include "platform/log/Log.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "server/accounts/MobileNumber.h"
#include "server/accounts/NicknameRule.h"
#include "server/auth/PinHash.h"
#include "server/auth/SecureRandom.h"
#include "server/http/AwaitWrite.h"
#include "server/routes/Authenticator.h"
#include "server/routes/RequestForm.h"
#include "server/routes/Routes.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

constexpr std::int64_t kMicros = 1'000'000;

// The game reads a rate limit as status 500 with {"status": 429}.
HttpReply RateLimited() {
  return HttpReply{500, WriteReply(RateLimitCheck{429, "Too many attempts, try again later"})};
}

asio::awaitable<HttpReply> Login(ServiceContext& ctx, const HttpRequest& request) {
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto field = form->Single(fields::kMobile);
  const auto mobile = field ? NormaliseMobile(*field) : std::nullopt;
  if (!mobile) co_return ErrorReply(400, "the number is not valid");

  const std::int64_t now = NowMicros();
  if (!ctx.addressLimiter.Allow(std::string(request.remoteAddress), now)) co_return RateLimited();

  auto line = ctx.directory.Find(*mobile);
  const bool provision = !line && !ctx.settings.production;
  if (!line && !provision) co_return ErrorReply(400, "the number is not a subscriber of the operator");
  if (line && line->corporate) co_return ErrorReply(451, "corporate lines cannot play");
  if (const auto user = ctx.repository.FindUserByMobile(*mobile); user && user->blocked) {
    co_return ErrorReply(403, "player is blocked");
  }
  const bool postpaid = line && line->postpaid;

  const std::string pin = RandomPin();
  Repository::LoginInput in;
  in.mobile = *mobile;
  in.address = std::string(request.remoteAddress);
  in.pinHash = HashPin(ctx.settings.pinKey, *mobile, pin);
  in.now = now;
  in.pinExpiresAt = now + ctx.settings.pinLifetimeSeconds * kMicros;
  in.pinTries = ctx.settings.pinTries;
  in.windowStart = now - ctx.settings.numberWindowSeconds * kMicros;
  in.limit = ctx.settings.loginsPerNumber;
  in.provisionPrepaid = provision;
  const auto record = [in](Connection& c) { return Repository::RecordLogin(c, in); };
  const auto outcome = co_await AwaitWrite<Repository::LoginOutcome>(ctx.database.Writes(), record);
  if (outcome == Repository::LoginOutcome::RateLimited) co_return RateLimited();

  // The gateway may be slow: send from the blocking pool, then come back.
  auto home = co_await asio::this_coro::executor;
  co_await asio::post(ctx.blockingPool, asio::use_awaitable);
  const bool sent = ctx.sms.Send({InternationalMobile(*mobile), "Your Brisko PIN is " + pin});
  co_await asio::post(home, asio::use_awaitable);
  if (!sent) {
    LogWarn("the SMS gateway did not take a PIN message");
    co_return ErrorReply(502, "the PIN could not be sent");
  }
  co_return HttpReply{201, WriteReply(FromJsonOBMobile{*mobile, !postpaid, postpaid})};
}

asio::awaitable<HttpReply> EnterPin(ServiceContext& ctx, const HttpRequest& request) {
  const auto mobile = NormaliseMobile(request.pathTail);
  if (!mobile) co_return ErrorReply(400, "the number is not valid");
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto code = form->Single(fields::kCode);
  if (!code || code->size() != 6 || !ParseCount(*code)) co_return ErrorReply(400, "the PIN must be six digits");

  const std::int64_t now = NowMicros();
  Repository::PinInput in{*mobile, HashPin(ctx.settings.pinKey, *mobile, *code), now, RandomHex(12)};
  const auto accept = [in](Connection& c) { return Repository::AcceptPin(c, in); };
  const auto outcome = co_await AwaitWrite<Repository::PinOutcome>(ctx.database.Writes(), accept);
  if (outcome.status == Repository::PinStatus::Blocked) co_return ErrorReply(403, "player is blocked");
  if (outcome.status == Repository::PinStatus::Refused) co_return ErrorReply(401, "wrong or expired PIN");

  const std::int64_t seconds = now / kMicros;
  const std::string token = ctx.jwt.Sign(outcome.user.id, seconds, seconds + ctx.settings.tokenLifetimeSeconds);
  co_return HttpReply{200, WriteReply(FromJsonOBtoken{outcome.user.id, outcome.user.mobile, outcome.user.name, token})};
}

asio::awaitable<HttpReply> SetName(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = Authenticate(ctx, request);
  if (!auth.user) co_return auth.refusal;
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto name = form->Single(fields::kName);
  if (!name || !IsValidNickname(*name)) co_return ErrorReply(400, "invalid name");

  const std::string userId = auth.user->id;
  const std::string chosen = *name;
  const auto rename = [userId, chosen](Connection& c) { return Repository::SetNickname(c, userId, chosen); };
  try {
    const auto outcome = co_await AwaitWrite<Repository::NicknameOutcome>(ctx.database.Writes(), rename);
    if (outcome == Repository::NicknameOutcome::Taken) co_return ErrorReply(403, "name already taken");
  } catch (const SqlError& e) {
    // Two players claiming one name at once: the index decides.
    if (!e.uniqueViolation()) throw;
    co_return ErrorReply(403, "name already taken");
  }
  co_return HttpReply{202};
}

}  // namespace

void AddAccountRoutes(Router& router, ServiceContext& context) {
  router.Exact(http::verb::post, std::string(paths::kLogin),
               [&context](const HttpRequest& r) { return Login(context, r); });
  router.Prefix(http::verb::post, std::string(paths::kPinPrefix),
                [&context](const HttpRequest& r) { return EnterPin(context, r); });
  router.Exact(http::verb::post, std::string(paths::kNickname),
               [&context](const HttpRequest& r) { return SetName(context, r); });
}

}  // namespace brisko
