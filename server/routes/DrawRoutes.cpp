/*
 * Answers the prize draw's GET calls in plain text: whether the player is prepaid, the draw's
 * numbers, the prizes waiting, and three ways to claim them. The reads return nothing when no draw
 * runs, which becomes a shared 404. Looking at prizes and claiming them use the same payout limit
 * from the settings. The claim routes share one handler and differ only in the PrizeKind they pass
 * to ClaimPrize.
 */
#include "engine/log/Log.h"
#include "protocol/DrawReplies.h"
#include "server/draw/DrawNumbers.h"
#include "server/gateways/AwaitGateway.h"
#include "server/http/AwaitOffThread.h"
#include "server/routes/Authenticator.h"
#include "server/routes/Routes.h"
#include "server/wallet/PlayerLine.h"
#include "server/wallet/PrizeClaim.h"

namespace brisko {
namespace {

HttpReply DrawReply(unsigned status, std::string body) {
  HttpReply reply{status, std::move(body)};
  reply.contentType = "text/plain; charset=utf-8";
  return reply;
}

HttpReply NoDraw() { return DrawReply(404, WriteDrawRefusal("no draw runs")); }

// Keeps the order and any duplicates: 7, 12 becomes "7", "12".
std::vector<std::string> Texts(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (int n : numbers) texts.push_back(std::to_string(n));
  return texts;
}

asio::awaitable<HttpReply> UserDetails(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  struct Details {
    bool draw = false;
    bool prepaid = false;
  };
  const auto read = [&ctx, id = *auth.userId] {
    // Sets only `draw`; `prepaid` stays false until the account is read, which happens only when a
    // draw runs.
    Details details{ctx.draws.CurrentDraw().has_value()};
    if (details.draw) details.prepaid = ctx.accounts.FindUser(id).value_or(UserRecord{}).isPrepaid;
    return details;
  };
  const Details details = co_await AwaitOffThread<Details>(ctx.readPool, read);
  if (!details.draw) co_return NoDraw();
  co_return DrawReply(200, WriteDrawUserDetails(details.prepaid));
}

asio::awaitable<HttpReply> Numbers(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  // The return type is spelled out because the two returns, nullopt and a DrawNumbers, would not
  // deduce to one type.
  const auto read = [&draws = ctx.draws, id = *auth.userId]() -> std::optional<DrawNumbers> {
    const auto draw = draws.CurrentDraw();
    if (!draw) return std::nullopt;
    // Three lists in a fixed order: this draw's winning numbers, those drawn before it opened, and
    // the player's own.
    return DrawNumbers{draw->label, Texts(SplitNumbers(draw->winning)),
                       Texts(SplitNumbers(draws.WinningBefore(draw->openedAt))), Texts(draws.NumbersOf(draw->id, id))};
  };
  const auto numbers = co_await AwaitOffThread<std::optional<DrawNumbers>>(ctx.readPool, read);
  if (!numbers) co_return NoDraw();
  co_return DrawReply(200, WriteDrawNumbers(*numbers));
}

asio::awaitable<HttpReply> Prizes(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  const std::int64_t limit = ctx.settings.draw.autoPayoutLimit;
  // The directory may be the operator's: asked on its own pool.
  const auto read = [&ctx, id = *auth.userId, limit]() -> std::optional<DrawPrizeFields> {
    if (!ctx.draws.CurrentDraw()) return std::nullopt;
    // A claim cut off before it was settled is shown as the prize to claim,
    // the way it was claimed: claiming it again pays it, once.
    const auto paying = ctx.draws.PayingClaim(id);
    // An interrupted claim takes precedence: its prizes are shown instead of the unclaimed ones,
    // not added to them.
    const auto prizes = paying ? ctx.draws.PrizesOf(paying->id) : ctx.draws.UnclaimedPrizes(id);
    DrawPrizeFields fields;
    fields.autoPayoutLimit = limit;
    // With no prizes the reply still carries the payout limit, and `won` keeps its default.
    if (prizes.empty()) return fields;
    fields.won = true;
    fields.matched = prizes.front().matches;
    fields.amount = prizes.front().rupees;
    fields.earlierPrizes = static_cast<std::int64_t>(prizes.size()) - 1;
    // Starts at 1 because the first prize is already in `amount`. Prizes of 500, 200 and 100 give
    // an amount of 500, two earlier prizes worth 300, and 800 owed.
    for (std::size_t i = 1; i < prizes.size(); ++i) fields.earlierWorth += prizes[i].rupees;
    fields.owed = fields.amount + fields.earlierWorth;
    // The channel was fixed when that claim began, so it is reported as recorded and the directory
    // is not asked again.
    if (paying) {
      fields.mobileMoney = paying->channel == "mobile_money";
      return fields;
    }
    const PlayerLine line = LineOfPlayer(ctx.accounts, ctx.directory, id);
    // A player with no subscriber line counts as having no wallet.
    const bool wallet = line.subscriber && line.subscriber->mobileMoney;
    // The kind follows from the whole sum owed, not from the first prize alone: in the example
    // above, 800 is held against the limit.
    fields.mobileMoney = KindOfPrize(fields.owed, limit, wallet) == PrizeKind::MobileMoney;
    return fields;
  };
  // Empty after a successful read means that no draw runs; a gateway failure has already returned
  // its 500 from the catch.
  std::optional<DrawPrizeFields> prizes;
  try {
    prizes = co_await AwaitGateway<std::optional<DrawPrizeFields>>(ctx.gateways.directory, read);
  } catch (const GatewayUnavailable& e) {
    LogWarn("the prizes read could not ask the directory: " + std::string(e.what()));
    co_return DrawReply(500, WriteDrawRefusal("try again later"));
  }
  if (!prizes) co_return NoDraw();
  co_return DrawReply(200, WriteDrawPrizes(*prizes));
}

// `path` is the kind bound to the route the game called. When ClaimPrize answers that the prize
// belongs to another kind, the player gets 409.
asio::awaitable<HttpReply> Claim(ServiceContext& ctx, const HttpRequest& request, PrizeKind path) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  WalletServices services{ctx.database, ctx.wallet,      ctx.accounts, ctx.directory,
                          ctx.billing,  ctx.mobileMoney, ctx.readPool, ctx.gateways};
  switch (co_await ClaimPrize(services, *auth.userId, path, ctx.settings.draw.autoPayoutLimit)) {
    case ClaimAnswer::Claimed: co_return DrawReply(200, std::string(kDrawClaimSuccess));
    case ClaimAnswer::NoDraw: co_return NoDraw();
    case ClaimAnswer::NothingToClaim: co_return DrawReply(404, WriteDrawRefusal("no prize to claim"));
    case ClaimAnswer::WrongPath: co_return DrawReply(409, WriteDrawRefusal("the prize is claimed another way"));
    // Leaves the switch for the 500 at the end, whose text invites the player to claim again.
    case ClaimAnswer::Failed: break;
  }
  co_return DrawReply(500, WriteDrawRefusal("the payout failed; claim again later"));
}

}  // namespace

// The paths come from the settings and are read once, at registration, so a later change to them
// does not move the routes.
void AddDrawRoutes(Router& router, ServiceContext& context) {
  const PrizeDrawSettings& paths = context.settings.prizeDrawPaths;
  // The game appends a path to the draw's host; a query in it is not the path.
  const auto pathOf = [](const std::string& path) { return path.substr(0, path.find('?')); };
  // A path without "?" is kept whole, since substr accepts npos as its length; "/info?a=1" is
  // registered as "/info". The handler copies `route` but refers to `context`.
  const auto add = [&](const std::string& path, auto route) {
    router.Exact(http::verb::get, pathOf(path), [&context, route](const HttpRequest& r) { return route(context, r); });
  };
  // `kind` is copied into the handler, because this lambda and its parameters are gone by the time
  // a request arrives.
  const auto claim = [&](const std::string& path, PrizeKind kind) {
    router.Exact(http::verb::get, pathOf(path),
                 [&context, kind](const HttpRequest& r) { return Claim(context, r, kind); });
  };
  add(paths.getInfo, UserDetails);
  add(paths.getNumbers, Numbers);
  add(paths.checkPrizes, Prizes);
  claim(paths.largePrizeRedeem, PrizeKind::Large);
  claim(paths.smallPrizeReload, PrizeKind::Normal);
  claim(paths.smallPrizeCash, PrizeKind::MobileMoney);
}

}  // namespace brisko
