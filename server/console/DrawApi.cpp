// The console's prize draw: the current draw, opening one, running it.
#include "server/admin/DrawActions.h"
#include "server/console/ConsoleApi.h"
#include "server/console/StaffRoles.h"

namespace brisko {
namespace {

using nlohmann::json;

json DrawJson(const DrawRecord& d) {
  return {{"id", d.id}, {"label", d.label}, {"state", d.state}, {"winning", d.winning}, {"opened", d.openedAt / 1000}};
}

}  // namespace

void AddDrawApi(ConsoleApi& api) {
  ServiceContext& s = api.service();

  api.Add(http::verb::get, "/admin/api/draws", rights::kRead, "", [&s](ApiRequest& r) {
    const auto draw = s.draws.CurrentDraw();
    if (!draw) return json{{"current", nullptr}, {"manual_claims", json::array()}};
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
    return json{{"current", current}, {"manual_claims", manual}};
  });

  api.Add(http::verb::post, "/admin/api/draws", rights::kDraws, "draw open", [&s](ApiRequest& r) {
    const std::string label = r.body.contains("label") ? r.Text("label") : std::string();
    const DrawOpening opening = OpenNextDraw(s.database, s.calendar, label);
    if (!opening.problem.empty()) throw ApiError(opening.busy ? 409 : 400, opening.problem);
    r.target = opening.draw.id;
    r.after = DrawJson(opening.draw);
    r.status = 201;
    return DrawJson(opening.draw);
  });

  api.Add(http::verb::post, "/admin/api/draws/{}/run", rights::kDraws, "draw run", [&s](ApiRequest& r) {
    const std::string& id = r.params[0];
    const auto current = s.draws.CurrentDraw();
    if (!current || current->id != id) throw ApiError(404, "no draw " + id + " is open");
    if (current->state == "drawn") throw ApiError(409, "the draw was already run");
    const DrawRun run = RunUndrawnDraw(s.database, s.settings.draw);
    if (run.status == DrawRun::Status::AlreadyRun || (run.status == DrawRun::Status::Done && run.draw.id != id)) {
      throw ApiError(409, "the draw was already run");
    }
    if (run.status == DrawRun::Status::NoDraw) throw ApiError(409, "the draw was already run");
    r.target = id;
    r.before = {{"state", current->state}};
    r.after = {{"state", "drawn"}, {"winning", run.draw.winning}, {"prizes", run.prizes}};
    return json{{"draw", DrawJson(run.draw)}, {"prizes", run.prizes}};
  });
}

}  // namespace brisko
