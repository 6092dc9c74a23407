// The console's boards and daily challenges.
#include "server/admin/ChallengeActions.h"
#include "server/console/ConsoleApi.h"
#include "server/console/StaffRoles.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

using nlohmann::json;

constexpr int kBoardShown = 50;
// This upper bound keeps goal, gifts and amount_mb within a signed 32-bit range; 2147483648 is
// answered with 400.
constexpr std::int64_t kInt32 = 2147483647;

// The list, today's challenge and the audit row's before and after share this shape, so an audited
// replacement can be compared key by key.
json ChallengeJson(const ChallengeRecord& c) {
  return {{"id", c.id},
          {"day", c.day},
          {"type", c.type},
          {"goal", c.goal},
          {"gifts", c.gifts},
          {"gifts_left", c.giftsLeft},
          {"amount_mb", c.amount},
          {"reward_type", c.rewardType}};
}

}  // namespace

// s is itself a reference, so the handlers' [&s] binds to the ServiceContext and not to this
// function's stack; the context must outlive the routes.
void AddBoardApi(ConsoleApi& api) {
  ServiceContext& s = api.service();

  api.Add(http::verb::get, "/admin/api/leaderboards", rights::kRead, "", [&s](ApiRequest& r) {
    // The overall board as players see it (numbers masked there already).
    const json overall = json::parse(s.players.ReplyFor("")).at("leaderboard");
    // The challenge stays null when today has none, so the page gets the key either way.
    json result{{"overall", overall}, {"challenge", nullptr}};
    if (const auto today = s.challenges.ChallengeForDay(s.calendar.Day(NowMicros()))) {
      json done = json::array();
      for (const CompletionEntry& e : s.challenges.Completions(today->id, 0, kBoardShown)) {
        // A name equal to the mobile number goes through Shown as well; otherwise staff without
        // the right to see numbers would read it in the name.
        done.push_back({{"name", e.name == e.mobile ? r.Shown(e.name) : e.name},
                        {"mobile", r.Shown(e.mobile)},
                        {"location", e.location},
                        {"completed", e.completedAt / 1000}});
      }
      result["challenge"] = {{"challenge", ChallengeJson(*today)},
                             {"completions", s.challenges.CompletionCount(today->id)},
                             {"first", done}};
    }
    return result;
  });

  api.Add(http::verb::get, "/admin/api/challenges", rights::kRead, "", [&s](ApiRequest& r) {
    const std::string from = r.Query("from", s.calendar.Day(NowMicros(), 2));
    if (!OperatorCalendar::IsDay(from)) throw ApiError(400, "from must be a date written YYYY-MM-DD");
    const std::int64_t days = r.QueryNumber("days", 14, 1, 366);
    json list = json::array();
    for (const ChallengeRecord& c : s.challenges.ListChallenges(from)) {
      // The count is of challenges, not calendar days: with days at 14 the loop ends at the
      // fifteenth record.
      if (static_cast<std::int64_t>(list.size()) >= days) break;
      list.push_back(ChallengeJson(c));
    }
    // today lets the page offer a change for the coming days only.
    return json{{"challenges", list}, {"today", s.calendar.Day(NowMicros())}};
  });

  api.Add(http::verb::put, "/admin/api/challenges/{}", rights::kChallenges, "challenge set", [&s](ApiRequest& r) {
    ChallengeRecord wanted;
    wanted.day = r.params[0];
    // The default applies only when the key is absent; a type that is present but not a text gets
    // 400 from Text.
    wanted.type = r.body.contains("type") ? r.Text("type") : "run";
    wanted.goal = r.Number("goal", 0, kInt32);
    wanted.gifts = r.Number("gifts", 0, kInt32);
    wanted.amount = r.Number("amount_mb", 0, kInt32);
    wanted.rewardType = r.body.contains("reward_type") ? r.Text("reward_type") : "data";
    // replace: true changes a coming day's challenge; without it a day is set once.
    const json replaceField = r.body.value("replace", json(false));
    // Reading the field as json first makes a wrong type a 400; asking value() for a bool would
    // throw a JSON exception, which Handle answers with 500.
    if (!replaceField.is_boolean()) throw ApiError(400, "replace must be true or false");
    const bool replace = replaceField.get<bool>();
    const ChallengeSetting setting =
        SetDailyChallenge(s.database, s.challenges, s.calendar.Day(NowMicros()), wanted, replace);
    // Throwing leaves the handler before the audit fields are filled, and Handle then writes no
    // "done" row. A day that is already taken gives 409, any other problem 400.
    if (!setting.problem.empty()) {
      throw ApiError(setting.taken ? 409 : 400, (setting.field.empty() ? "" : setting.field + " ") + setting.problem);
    }
    // Handle reads target, before and after once this handler returns and writes them to the audit
    // row. A day set for the first time leaves before null.
    r.target = setting.challenge.day;
    if (setting.before) r.before = ChallengeJson(*setting.before);
    r.after = ChallengeJson(setting.challenge);
    r.status = setting.before ? 200 : 201;
    return ChallengeJson(setting.challenge);
  });
}

}  // namespace brisko
