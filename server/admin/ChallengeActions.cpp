/*
 * Decides whether a day's challenge may be set and then stores it. The checks run in order, day,
 * type, then what the day already holds, and the first failure is returned in `problem` with
 * nothing written. After them the record either changes the existing challenge or is added with a
 * new id.
 */
#include "server/admin/ChallengeActions.h"

#include "server/accounts/OperatorCalendar.h"
#include "server/auth/SecureRandom.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

constexpr const char* kPlayed = " is today or past; only a coming day's challenge may be changed";

}  // namespace

ChallengeSetting SetDailyChallenge(Database& database, ChallengeStore& challenges, const std::string& today,
                                   const ChallengeRecord& wanted, bool replace) {
  ChallengeSetting setting;
  if (!OperatorCalendar::IsDay(wanted.day)) {
    setting.field = "date";
    setting.problem = "must be a date written YYYY-MM-DD";
  } else if (wanted.type != "run" && wanted.type != "coins") {
    setting.field = "type";
    setting.problem = "must be run or coins";
  } else if ((setting.before = challenges.ChallengeForDay(wanted.day))) {
    setting.taken = true;
    if (!replace) {
      setting.problem = "there is already a challenge on " + wanted.day;
    } else if (wanted.day <= today) {  // YYYY-MM-DD sorts as the days do
      // `taken` stays true here, so a caller can tell a played day from a badly written field.
      setting.problem = wanted.day + kPlayed;
    } else {
      setting.taken = false;
    }
  }
  if (!setting.problem.empty()) return setting;
  setting.challenge = wanted;
  // All gifts are on offer again, also after a replacement; a count given in `wanted` is ignored.
  setting.challenge.giftsLeft = wanted.gifts;
  if (setting.before) {
    // Completions point at the id; a coming day has none, so it stays.
    setting.challenge.id = setting.before->id;
    bool changed = false;
    database.Writes().RunAndWait([&](Connection& connection) {
      // `today` goes along so that the change itself can still be refused after the check above
      // has passed.
      changed = ChallengeStore::ChangeChallenge(connection, setting.challenge, today);
    });
    if (!changed) {  // the day began meanwhile
      setting.taken = true;
      setting.problem = wanted.day + kPlayed;
    }
    return setting;
  }
  setting.challenge.id = RandomHex(12);
  database.Writes().RunAndWait(
      [&](Connection& connection) { ChallengeStore::AddChallenge(connection, setting.challenge, NowMicros()); });
  return setting;
}

}  // namespace brisko
