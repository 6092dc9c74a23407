// The console's prize draw: the current draw, opening one, running it.
#include "server/admin/DrawActions.h"
#include "server/console/ConsoleApi.h"
#include "server/console/StaffRoles.h"
#include "server/storage/Clock.h"
#include "server/wallet/ClaimRecovery.h"

namespace brisko {
namespace {

using nlohmann::json;

// The most draws listed at once; AllDraws gets it as its limit.
constexpr int kDrawsShown = 100;
constexpr int kEntriesShown = 60000;  // numbers: ten thousand players' six

// The form a draw takes in each reply here that carries one. The stored time is divided by 1000,
// so microseconds, as NowMicros gives them, reach the page as milliseconds.
json DrawJson(const DrawRecord& d) {
  return {{"id", d.id}, {"label", d.label}, {"state", d.state}, {"winning", d.winning}, {"opened", d.openedAt / 1000}};
}

}  // namespace

// Adds the draw and claim routes to the API. The handlers run long after this returns: `s` is
// itself a reference, so capturing it refers to the ServiceContext, which must outlive the API. A
// handler refuses a request by throwing ApiError with the HTTP status, and what it returns is the
// reply's body.
void AddDrawApi(ConsoleApi& api) {
  ServiceContext& s = api.service();

  api.Add(http::verb::get, "/admin/api/draws", rights::kRead, "", [&s](ApiRequest& r) {
    json all = json::array();
    for (const DrawRecord& d : s.draws.AllDraws(kDrawsShown)) all.push_back(DrawJson(d));
    // With no current draw the reply keeps the same three keys, `current` being null, so a page
    // can read it without asking first which keys are there.
    const auto draw = s.draws.CurrentDraw();
    if (!draw) return json{{"current", nullptr}, {"draws", all}, {"manual_claims", json::array()}};
    json current = DrawJson(*draw);
    const auto summary = s.draws.SummaryOf(draw->id);
    current["players"] = summary.players;
    current["numbers"] = summary.numbers;
    current["prizes"] = summary.prizes;
    current["prize_rupees"] = summary.prizeRupees;
    current["claimed_rupees"] = summary.claimedRupees;
    json manual = json::array();
    for (const auto& claim : s.draws.ManualClaims()) {
      manual.push_back(
          {{"id", claim.id}, {"mobile", r.Shown(claim.mobile)}, {"rupees", claim.rupees}, {"at", claim.at / 1000}});
    }
    return json{{"current", current}, {"draws", all}, {"manual_claims", manual}};
  });

  api.Add(http::verb::get, "/admin/api/draws/{}", rights::kRead, "", [&s](ApiRequest& r) {
    // Finds a draw by its id whether or not it is the current one, so that past draws can be
    // looked at too.
    const auto draw = s.draws.FindDraw(r.params[0]);
    if (!draw) throw ApiError(404, "no draw " + r.params[0]);
    // A name equal to the mobile number is the number itself and goes through r.Shown like it;
    // otherwise a masked number could be read from the name beside it.
    const auto shownName = [&r](const std::string& name, const std::string& mobile) {
      return name == mobile ? r.Shown(name) : name;
    };
    // Each player's numbers together, as the entries come ordered by player.
    json entries = json::array();
    for (const DrawStore::Entry& e : s.draws.EntriesOf(draw->id, kEntriesShown)) {
      // Only the last group is compared, so the rows must come with each player's together. Rows
      // (A, 5), (A, 9), (B, 7) give A with 5 and 9, then B with 7. The empty check comes first, as
      // back() may not be called on an empty array.
      if (entries.empty() || entries.back()["player"] != e.userId) {
        entries.push_back({{"player", e.userId},
                           {"mobile", r.Shown(e.mobile)},
                           {"name", shownName(e.name, e.mobile)},
                           {"numbers", json::array()}});
      }
      entries.back()["numbers"].push_back(e.number);
    }
    json winners = json::array();
    for (const DrawStore::Winner& w : s.draws.WinnersOf(draw->id)) {
      winners.push_back({{"player", w.userId},
                         {"mobile", r.Shown(w.mobile)},
                         {"name", shownName(w.name, w.mobile)},
                         {"matches", w.matches},
                         {"rupees", w.rupees},
                         {"claim", w.claimState}});
    }
    return json{{"draw", DrawJson(*draw)}, {"entries", entries}, {"winners", winners}};
  });

  api.Add(http::verb::post, "/admin/api/draws", rights::kDraws, "draw open", [&s](ApiRequest& r) {
    // The label may be left out; OpenNextDraw then gets an empty one.
    const std::string label = r.body.contains("label") ? r.Text("label") : std::string();
    const DrawOpening opening = OpenNextDraw(s.database, s.calendar, label);
    // 409 when the opening reports itself busy, 400 for its other problems.
    if (!opening.problem.empty()) throw ApiError(opening.busy ? 409 : 400, opening.problem);
    // Filled in only once the draw is open, so a refused request names no target and no new state.
    r.target = opening.draw.id;
    r.after = DrawJson(opening.draw);
    r.status = 201;
    return DrawJson(opening.draw);
  });

  api.Add(http::verb::post, "/admin/api/draws/{}/run", rights::kDraws, "draw run", [&s](ApiRequest& r) {
    const std::string& id = r.params[0];
    const auto current = s.draws.CurrentDraw();
    // Only the current draw can be run: an older draw's id gets this 404 as well, although the
    // draw can still be read by that id.
    if (!current || current->id != id) throw ApiError(404, "no draw " + id + " is open");
    if (current->state == "drawn") throw ApiError(409, "the draw was already run");
    // RunUndrawnDraw is not told which draw to run, and the current draw may have changed since it
    // was read above. The id of the draw it reports is therefore compared with the one asked for,
    // or the reply could show another draw's numbers under this id.
    const DrawRun run = RunUndrawnDraw(s.database, s.settings.draw);
    if (run.status == DrawRun::Status::AlreadyRun || (run.status == DrawRun::Status::Done && run.draw.id != id)) {
      throw ApiError(409, "the draw was already run");
    }
    if (run.status == DrawRun::Status::NoDraw) throw ApiError(409, "the draw was already run");
    r.target = id;
    // `current` was read before the run, so it still holds the old state.
    r.before = {{"state", current->state}};
    r.after = {{"state", "drawn"}, {"winning", run.draw.winning}, {"prizes", run.prizes}};
    return json{{"draw", DrawJson(run.draw)}, {"prizes", run.prizes}};
  });

  // Claims still being paid (a payout without an answer, a node stopped
  // mid-claim) and large prizes waiting to be paid by hand.
  api.Add(http::verb::get, "/admin/api/claims", rights::kRead, "", [&s](ApiRequest& r) {
    const std::string state = r.Query("state", "paying");
    json claims = json::array();
    if (state == "paying") {
      // The finish route below passes the same NowMicros() + 1, so it searches by the same rule
      // the claims listed here were found by.
      for (const auto& [claim, userId] : s.draws.PayingClaims(NowMicros() + 1)) {
        claims.push_back({{"id", claim.id},
                          {"player", userId},
                          {"mobile", r.Shown(claim.mobile)},
                          {"rupees", claim.rupees},
                          {"channel", claim.channel},
                          {"state", claim.state}});
      }
    } else if (state == "manual") {
      for (const auto& claim : s.draws.ManualClaims()) {
        claims.push_back({{"id", claim.id},
                          {"mobile", r.Shown(claim.mobile)},
                          {"rupees", claim.rupees},
                          {"at", claim.at / 1000},
                          {"state", "manual"}});
      }
    } else {
      // An unknown state is refused, since an empty list would read as if no claims were waiting.
      throw ApiError(400, "state must be paying or manual");
    }
    return json{{"claims", claims}};
  });

  // Asks the gateway again, as the claim recovery does: paid, or failed
  // with its prizes free to claim again.
  api.Add(http::verb::post, "/admin/api/claims/{}/finish", rights::kClaims, "claim finish", [&s](ApiRequest& r) {
    const std::string& id = r.params[0];
    // The claim is looked for among the paying ones only, so an id that is settled, waiting for
    // manual payment or unknown falls through to the 404 after the loop.
    for (const auto& claim : s.draws.PayingClaims(NowMicros() + 1)) {
      if (claim.claim.id != id) continue;
      const auto finish = FinishPayingClaim(s.database, s.billing, s.mobileMoney, claim);
      // No result means no answer from the gateway: the claim stays as it was and the request can
      // be made again.
      if (!finish) throw ApiError(409, "the operator's system did not answer; the claim is still being paid");
      // Something else settled the claim between the listing and this call. Refusing here keeps
      // that outcome from being reported as this request's work.
      if (!finish->settled) throw ApiError(409, "the claim was settled meanwhile");
      r.target = id;
      r.before = {{"state", "paying"}};
      r.after = {{"state", finish->paid ? "paid" : "failed"}};
      return json{{"id", id}, {"state", finish->paid ? "paid" : "failed"}};
    }
    throw ApiError(404, "no claim " + id + " is being paid");
  });
}

}  // namespace brisko
