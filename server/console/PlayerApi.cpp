// The console's players: search, profile, block, unblock, balance credit.
#include "server/accounts/MobileNumber.h"
#include "server/admin/PlayerActions.h"
#include "server/admin/ShownText.h"
#include "server/console/ConsoleApi.h"
#include "server/console/StaffRoles.h"
#include "server/storage/GatewayStore.h"

namespace brisko {
namespace {

using nlohmann::json;

// The most players a nickname search returns.
constexpr int kFound = 50;
constexpr int kSessionsShown = 20;
constexpr std::size_t kMaxReason = 200;
// The search's 400 answer spells this 40 out in words, so the two must change together.
constexpr std::size_t kMaxSearch = 40;

// The short form of a player, used by the search, the profile and the block replies. The request
// is needed for r.Shown, which decides how a mobile number appears to the staff member asking.
json PlayerJson(const ApiRequest& r, const UserRecord& u) {
  // Until a nickname is set, the name is the number.
  const bool nameIsNumber = u.name == u.mobile;
  return {{"id", u.id},
          {"mobile", r.Shown(u.mobile)},
          {"name", nameIsNumber ? r.Shown(u.name) : u.name},
          {"location", u.location},
          {"line", u.isPostpaid ? "postpaid" : "prepaid"},
          {"blocked", u.blocked},
          {"best_score", u.bestScore},
          {"best_ar_score", u.bestArScore}};
}

// Looks the player up by id and ends the request with a 404 when there is none, so callers use the
// returned record without a check of their own.
UserRecord PlayerOf(ServiceContext& s, const std::string& id) {
  auto user = s.accounts.FindUser(id);
  if (!user) throw ApiError(404, "no player " + id);
  return *user;
}

// Reads the reason a change must carry, or throws a 400. ShownTextProblem returns the rest of a
// sentence, to which the field's name is put in front.
std::string Reason(const ApiRequest& r) {
  const std::string reason = r.Text("reason");
  if (reason.empty()) throw ApiError(400, "reason must be given");
  if (const auto problem = ShownTextProblem(reason, kMaxReason)) throw ApiError(400, "reason " + *problem);
  return reason;
}

// The line's balance in cents. A number without a balance record counts as 0 here; the credit
// route still refuses such a line if CreditPrepaidLine does not answer Done.
std::int64_t GatewayStoreBalance(ServiceContext& s, const std::string& mobile) {
  const auto balance = GatewayStore(s.database).Balance(mobile);
  return balance ? balance->balanceCents : 0;
}

// Starts from the short form and adds the latest sessions, the wallet's ledger, the draw points
// and the player's numbers in the current draw. Times are divided by 1000, as in the other
// replies.
json Profile(ServiceContext& s, const ApiRequest& r, const UserRecord& u) {
  json profile = PlayerJson(r, u);
  json sessions = json::array();
  for (const PlaySessionRecord& p : s.play.RecentSessions(u.id, kSessionsShown)) {
    sessions.push_back(
        {{"id", p.id}, {"started", p.startedAt / 1000}, {"ended", p.ended}, {"kind", p.kind}, {"score", p.score}});
  }
  json ledger = json::array();
  for (const LedgerEntry& e : s.wallet.EntriesOf(u.id)) {
    ledger.push_back({{"seq", e.seq},
                      {"at", e.at / 1000},
                      {"entry", e.entry},
                      {"session", e.playSession},
                      {"draw_points", e.drawPoints},
                      {"lives", e.lives},
                      {"amount_cents", e.amountCents},
                      {"reference", e.reference}});
  }
  profile["sessions"] = sessions;
  profile["ledger"] = ledger;
  profile["draw_points"] = s.draws.PointsOf(u.id);
  const auto draw = s.draws.CurrentDraw();
  // Without a current draw the field is null rather than absent. Both arms must be json, as the
  // conditional needs one common type.
  profile["draw"] = draw ? json{{"id", draw->id}, {"label", draw->label}, {"numbers", s.draws.NumbersOf(draw->id, u.id)}}
                         : json(nullptr);
  return profile;
}

}  // namespace

// Adds the player routes to the API. The ServiceContext is captured by reference and must outlive
// it.
void AddPlayerApi(ConsoleApi& api) {
  ServiceContext& s = api.service();

  api.Add(http::verb::get, "/admin/api/players", rights::kRead, "", [&s](ApiRequest& r) {
    const std::string q = r.Query("q");
    if (q.empty() || q.size() > kMaxSearch) {
      throw ApiError(400, "q must be a number or a part of a nickname, 1 to 40 characters");
    }
    json found = json::array();
    // Text that can be read as a mobile number is looked up only as one, giving one player at
    // most; other text is searched among the nicknames. A search that finds nobody is an empty
    // list, not a 404.
    if (const auto mobile = NormaliseMobile(q)) {
      if (const auto user = s.accounts.FindUserByMobile(*mobile)) found.push_back(PlayerJson(r, *user));
    } else {
      for (const UserRecord& u : s.accounts.FindUsersNamed(q, kFound)) found.push_back(PlayerJson(r, u));
    }
    return json{{"players", found}};
  });

  api.Add(http::verb::get, "/admin/api/players/{}", rights::kRead, "",
          [&s](ApiRequest& r) { return Profile(s, r, PlayerOf(s, r.params[0])); });

  // Registers two routes that share one handler. `block` is captured by value because the loop's
  // variable is gone by the time a request comes.
  for (const bool block : {true, false}) {
    api.Add(http::verb::post, block ? "/admin/api/players/{}/block" : "/admin/api/players/{}/unblock", rights::kPlayers,
            block ? "player block" : "player unblock", [&s, block](ApiRequest& r) {
              const UserRecord before = PlayerOf(s, r.params[0]);
              // A block must have a reason; an unblock may go without.
              const std::string reason = block ? Reason(r) : r.body.value("reason", std::string());
              // A reason given for an unblock must still pass the same checks. Only the throw
              // matters here, as `reason` already holds the text.
              if (!block && !reason.empty()) (void)Reason(r);
              // The path names the player by id but the change is made by mobile number, hence the
              // record read first; it also supplies the old state for `before`.
              const auto after = SetPlayerBlocked(s.database, before.mobile, block, &s.players);
              if (!after) throw ApiError(404, "no player " + r.params[0]);
              r.target = before.id;
              r.before = {{"blocked", before.blocked}};
              r.after = {{"blocked", after->blocked}, {"reason", reason}};
              return PlayerJson(r, *after);
            });
  }

  api.Add(http::verb::post, "/admin/api/players/{}/credit", rights::kPlayers, "player credit", [&s](ApiRequest& r) {
    const UserRecord player = PlayerOf(s, r.params[0]);
    // The lower bound of 1 keeps zero and negative amounts out, so this route cannot take money
    // away. Amount and reason are both read before the credit, so a bad request changes nothing.
    const std::int64_t cents = r.Number("amount_cents", 1, kMostCreditCents);
    const std::string reason = Reason(r);
    const auto before = GatewayStoreBalance(s, player.mobile);
    // Only Done goes on to the reply; each other result throws, leaving target, before and after
    // unset.
    switch (CreditPrepaidLine(s.database, player.mobile, cents)) {
      case BillingResult::Done: break;
      case BillingResult::WrongLine: throw ApiError(409, "the player's line is not prepaid");
      default: throw ApiError(409, "the player's line is not in the billing");
    }
    // The balance is read again rather than added up, as other charges may fall between the two
    // readings. With nothing in between, 500 cents and a credit of 200 give 700; `credit_cents`
    // states the amount itself.
    const auto after = GatewayStoreBalance(s, player.mobile);
    r.target = player.id;
    r.before = {{"balance_cents", before}};
    r.after = {{"balance_cents", after}, {"credit_cents", cents}, {"reason", reason}};
    return json{{"id", player.id}, {"balance_cents", after}};
  });
}

}  // namespace brisko
