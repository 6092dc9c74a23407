#include "server/admin/ChallengeActions.h"

#include "server/accounts/OperatorCalendar.h"
#include "server/auth/SecureRandom.h"
#include "server/storage/Clock.h"

namespace brisko {

ChallengeSetting AddDailyChallenge(Database& database, ChallengeStore& challenges, const ChallengeRecord& wanted) {
  ChallengeSetting setting;
  if (!OperatorCalendar::IsDay(wanted.day)) {
    setting.field = "date";
    setting.problem = "must be a date written YYYY-MM-DD";
  } else if (wanted.type != "run" && wanted.type != "coins") {
    setting.field = "type";
    setting.problem = "must be run or coins";
  } else if (challenges.ChallengeForDay(wanted.day)) {
    setting.taken = true;
    setting.problem = "there is already a challenge on " + wanted.day;
  }
  if (!setting.problem.empty()) return setting;
  setting.challenge = wanted;
  setting.challenge.id = RandomHex(12);
  setting.challenge.giftsLeft = wanted.gifts;
  database.Writes().RunAndWait(
      [&](Connection& connection) { ChallengeStore::AddChallenge(connection, setting.challenge, NowMicros()); });
  return setting;
}

}  // namespace brisko
