/*
 * Answers the draw-point balance and the ways to pay for a revive: coins, draw points, a data pack
 * or a scratch card. Each revive starts with ReadRevive, which yields the user, the session and
 * the form, or a ready refusal. Coins, draw points and cards are then settled in one queued write
 * keyed by the user, while a data pack first asks the operator's directory about the line and
 * leaves the charge to BuyDataPack. Purchases answer with a signed reply; a session that fails its
 * check is answered through SessionRefusal.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/auth/PinHash.h"
#include "server/gateways/AwaitGateway.h"
#include "server/http/AwaitOffThread.h"
#include "server/http/AwaitWrite.h"
#include "server/routes/Authenticator.h"
#include "server/routes/RateLimited.h"
#include "server/routes/RequestForm.h"
#include "server/routes/Routes.h"
#include "server/routes/SessionId.h"
#include "server/routes/SessionRefusal.h"
#include "server/storage/Clock.h"
#include "server/wallet/DataPackPurchase.h"
#include "server/wallet/PlayerLine.h"
#include "server/wallet/PurchaseKey.h"

namespace brisko {
namespace {

// The device's date and time as text, in whatever form it uses.
constexpr std::size_t kMaxTimestamp = 64;
constexpr std::int64_t kMicros = 1'000'000;

// Fits a 64-bit amount into the reply's 32-bit field by clamping, not wrapping: -5 becomes 0 and
// 3,000,000,000 becomes 2,147,483,647.
std::int32_t Int32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

// What every revive sends: the caller's token and a form naming the play
// session. Without `userId`, `refusal` answers the request.
struct Revive {
  // Set last, after every check has passed, so its presence alone tells callers that the session
  // id and form are usable.
  std::optional<std::string> userId;
  std::string sessionId;
  // Kept so that routes can read their further fields, such as the package or the PIN, without
  // parsing the body again.
  std::optional<RequestForm> form;
  HttpReply refusal;
};
asio::awaitable<Revive> ReadRevive(ServiceContext& ctx, const HttpRequest& request) {
  Revive revive;
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) {
    revive.refusal = std::move(auth.refusal);
    co_return revive;
  }
  // On failure Parse writes its reply straight into the refusal, so nothing more is needed before
  // returning.
  revive.form = RequestForm::Parse(request, revive.refusal);
  if (!revive.form) co_return revive;
  const auto session = revive.form->Single(fields::kPlaySession);
  if (!session) {
    revive.refusal = ErrorReply(400, "play_session is needed once");
  } else if (!IsSessionId(*session)) {
    // Refused by shape alone, before any store is asked.
    revive.refusal = SessionRefusal(PlayStore::SessionCheck::Unknown);
  } else {
    revive.sessionId = *session;
    revive.userId = std::move(auth.userId);
  }
  co_return revive;
}

// The timestamp is kept as opaque text, since it goes unchanged into the purchase key and the
// signed reply. Absent, repeated, empty, over-long or control-character values give nothing.
std::optional<std::string> ReadTimestamp(const RequestForm& form) {
  auto timestamp = form.Single(fields::kTimestamp);
  if (!timestamp || timestamp->size() > kMaxTimestamp) return std::nullopt;
  // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would otherwise
  // be negative and count as control characters.
  const bool control = std::any_of(timestamp->begin(), timestamp->end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
  if (control) return std::nullopt;
  return timestamp;
}

// A card PIN as typed, without the blanks and dashes printed on cards.
std::string TypedCardPin(std::string_view typed) {
  // "1234-5678 90" becomes "1234567890". Other characters are kept, so a mistyped PIN simply
  // hashes to a different value.
  std::string pin;
  for (char c : typed) {
    if (c != ' ' && c != '-') pin += c;
  }
  return pin;
}

// The check is computed over the same lives, timestamp and session id that the purchase used, so
// the timestamp must be passed exactly as the device sent it.
HttpReply PurchaseReply(const ServiceContext& ctx, int lives, const std::string& timestamp,
                        const std::string& sessionId) {
  return HttpReply{
      201, WriteReply(FromJsonOBAddPack{lives, PurchaseReplyCheck(ctx.settings.signing, lives, timestamp, sessionId)})};
}

asio::awaitable<HttpReply> DrawPointBalance(ServiceContext& ctx, const HttpRequest& request) {
  // A blocked player is told 401 here, which the game shows as "blocked"
  // (elsewhere a block is 403).
  auto auth = co_await Authenticate(ctx, request, 401);
  if (!auth.userId) co_return auth.refusal;
  // The id is copied into the read, which runs on a pool thread.
  const auto read = [&draws = ctx.draws, id = *auth.userId] { return draws.PointsOf(id); };
  const std::int64_t points = co_await AwaitOffThread<std::int64_t>(ctx.readPool, read);
  co_return HttpReply{200, WriteReply(FromJsonOBVexaPoints{Int32(points)})};
}

asio::awaitable<HttpReply> CoinRevive(ServiceContext& ctx, const HttpRequest& request) {
  const Revive revive = co_await ReadRevive(ctx, request);
  if (!revive.userId) co_return revive.refusal;
  const WalletStore::ReviveInput in{revive.sessionId, *revive.userId, NowMicros()};
  // The session is judged inside the write itself, so the check and the record see the same state.
  const auto record = [in](Connection& c) { return WalletStore::RecordCoinRevive(c, in); };
  const auto check = co_await AwaitWrite<PlayStore::SessionCheck>(ctx.database.Writes(), in.userId, record);
  if (check != PlayStore::SessionCheck::Open) co_return SessionRefusal(check);
  co_return HttpReply{200, "{}"};
}

asio::awaitable<HttpReply> DrawPointRevive(ServiceContext& ctx, const HttpRequest& request) {
  const Revive revive = co_await ReadRevive(ctx, request);
  if (!revive.userId) co_return revive.refusal;
  const WalletStore::ReviveInput in{revive.sessionId, *revive.userId, NowMicros()};
  const WalletSettings& rules = ctx.settings.wallet;
  // Cost and lives are copied from the same settings that the reply uses, so the lives granted and
  // the lives reported agree.
  const auto spend = [in, cost = rules.drawPointReviveCost, lives = rules.drawPointReviveLives](Connection& c) {
    return WalletStore::DrawPointRevive(c, in, cost, lives);
  };
  const auto outcome = co_await AwaitWrite<WalletStore::ReviveOutcome>(ctx.database.Writes(), in.userId, spend);
  switch (outcome.status) {
    case WalletStore::ReviveStatus::Revived:
      co_return HttpReply{201, WriteReply(FromJsonOBDraw{rules.drawPointReviveLives})};
    case WalletStore::ReviveStatus::TooFew: co_return ErrorReply(406, "too few draw points");
    // Leaves the switch for the session refusal below, which needs the detail in outcome.session.
    case WalletStore::ReviveStatus::BadSession: break;
  }
  co_return SessionRefusal(outcome.session);
}

asio::awaitable<HttpReply> DataPackRevive(ServiceContext& ctx, const HttpRequest& request) {
  const Revive revive = co_await ReadRevive(ctx, request);
  if (!revive.userId) co_return revive.refusal;
  const auto packageText = revive.form->Single(fields::kPackage);
  // ParseCount stops at 2^31 - 1, so the narrowing to int below cannot change the number. A
  // missing or malformed package ends up at packs.end(), like an unknown one.
  const auto package = packageText ? ParseCount(*packageText) : std::nullopt;
  const auto& packs = ctx.settings.wallet.dataPacks;
  const auto pack = package ? packs.find(static_cast<int>(*package)) : packs.end();
  if (pack == packs.end()) co_return ErrorReply(400, "package must be 29, 49, 99, 199, 449 or 649");
  const auto timestamp = ReadTimestamp(*revive.form);
  if (!timestamp) co_return ErrorReply(400, "timestamp is needed once, in 64 characters at most");

  // Only a prepaid line has a balance to charge.
  const auto lookUp = [&ctx, id = *revive.userId] { return LineOfPlayer(ctx.accounts, ctx.directory, id); };
  // Stays empty when the directory cannot be reached; the request then ends with a 500 before any
  // purchase is begun.
  std::optional<PlayerLine> found;
  try {
    found = co_await AwaitGateway<PlayerLine>(ctx.gateways.directory, lookUp);
  } catch (const GatewayUnavailable& e) {
    LogWarn("a data pack could not ask the directory: " + std::string(e.what()));
  }
  if (!found) co_return ErrorReply(500, "the purchase failed; nothing was charged");
  const PlayerLine& line = *found;
  if (!line.Prepaid()) co_return ErrorReply(400, "data packs are for prepaid lines");

  DataPackOrder order;
  order.userId = *revive.userId;
  order.sessionId = revive.sessionId;
  order.mobile = line.mobile;
  // The package and pack come from the settings entry that was found, not from the request's text.
  order.package = pack->first;
  order.pack = pack->second;
  // The key is built from what identifies the purchase, including the device's timestamp. A resend
  // with the same values gives the same inputs, while a new timestamp or package gives different
  // ones.
  order.key = PurchaseKey(order.userId, order.sessionId, *timestamp, "data_pack", std::to_string(order.package));
  WalletServices services{ctx.database, ctx.wallet,      ctx.accounts, ctx.directory,
                          ctx.billing,  ctx.mobileMoney, ctx.readPool, ctx.gateways};
  const PurchaseAnswer answer = co_await BuyDataPack(services, order);
  // The session is looked at before the status, so a bad session is reported as such whatever the
  // status says.
  if (answer.session != PlayStore::SessionCheck::Open) co_return SessionRefusal(answer.session);
  switch (answer.status) {
    case 201: co_return PurchaseReply(ctx, answer.lives, *timestamp, order.sessionId);
    case 406: co_return ErrorReply(406, "the balance is too low");
    case 400: co_return ErrorReply(400, "data packs are for prepaid lines");
    case 409: co_return ErrorReply(409, "the same purchase is still being made");
    default: break;
  }
  co_return ErrorReply(500, "the purchase failed; nothing was charged");
}

asio::awaitable<HttpReply> ScratchCardRevive(ServiceContext& ctx, const HttpRequest& request) {
  const Revive revive = co_await ReadRevive(ctx, request);
  if (!revive.userId) co_return revive.refusal;
  const auto pin = revive.form->Single(fields::kPin);
  if (!pin) co_return ErrorReply(400, "pin is needed once");
  const auto timestamp = ReadTimestamp(*revive.form);
  if (!timestamp) co_return ErrorReply(400, "timestamp is needed once, in 64 characters at most");

  const WalletSettings& rules = ctx.settings.wallet;
  WalletStore::CardInput in;
  // Blanks and dashes are removed before hashing, so the same card gives the same hash however it
  // was typed. The input carries the hash and not the PIN.
  in.pinHash = HashCardPin(rules.cardKey, TypedCardPin(*pin));
  in.purchase.userId = *revive.userId;
  in.purchase.sessionId = revive.sessionId;
  in.purchase.means = "scratch_card";
  // Uses the hash in place of the PIN, so the readable PIN does not go into the key.
  in.purchase.key = PurchaseKey(in.purchase.userId, in.purchase.sessionId, *timestamp, "scratch_card", in.pinHash);
  in.purchase.now = NowMicros();
  // The attempt window reaches back from now in microseconds: with a window of 600 seconds it
  // starts 600,000,000 earlier.
  in.windowStart = in.purchase.now - rules.cardWindowSeconds * kMicros;
  in.attemptsPerWindow = rules.cardAttemptsPerWindow;
  const auto redeem = [in](Connection& c) {
    // The captured input is const inside the lambda, so a copy takes the mobile number. The number
    // is read on the write's own connection, and a player without one gets an empty text.
    WalletStore::CardInput withMobile = in;
    withMobile.purchase.mobile = AccountStore::MobileOf(c, in.purchase.userId).value_or("");
    return WalletStore::RedeemCard(c, withMobile);
  };
  const auto outcome = co_await AwaitWrite<WalletStore::CardOutcome>(ctx.database.Writes(), in.purchase.userId, redeem);
  switch (outcome.status) {
    case WalletStore::CardStatus::Revived: co_return PurchaseReply(ctx, outcome.lives, *timestamp, revive.sessionId);
    case WalletStore::CardStatus::Refused: co_return ErrorReply(406, "unknown or used card");
    case WalletStore::CardStatus::RateLimited: co_return RateLimited();
    // Handled after the switch, where the session's own state picks the reply.
    case WalletStore::CardStatus::BadSession: break;
  }
  co_return SessionRefusal(outcome.session);
}

}  // namespace

void AddWalletRoutes(Router& router, ServiceContext& context) {
  // Wraps a route function as a router handler. The function is captured by value because the
  // handler outlives this call.
  const auto add = [&](http::verb method, std::string_view path, auto route) {
    router.Exact(method, std::string(path), [&context, route](const HttpRequest& r) { return route(context, r); });
  };
  // Reading the balance and spending points share one path; the method alone tells them apart.
  add(http::verb::get, paths::kDrawPoints, DrawPointBalance);
  add(http::verb::post, paths::kDrawPoints, DrawPointRevive);
  add(http::verb::post, paths::kCoinRevive, CoinRevive);
  add(http::verb::post, paths::kDataPackRevive, DataPackRevive);
  add(http::verb::post, paths::kScratchCardRevive, ScratchCardRevive);
}

}  // namespace brisko
