/*
 * Looks up daily challenges, pages through their completions, and decides whether a play session
 * earns a challenge's gift. Reads borrow a pooled connection for one statement, while writes run
 * on the connection they are handed, inside the caller's transaction. CompleteChallenge checks the
 * session through PlayStore, then the challenge itself, and the first check that fails names the
 * outcome. Only after these does it store the completion, take a gift and pass a grant to the
 * gateway.
 */
#include "server/storage/ChallengeStore.h"

#include "server/storage/AccountStore.h"
#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {
namespace {

namespace q = queries::challenges;

// Serves both the lookup by day on a pooled reader and the lookup by id inside CompleteChallenge's
// transaction, so `sql` must take exactly one text parameter.
std::optional<ChallengeRecord> QueryChallenge(Connection& c, std::string_view sql, const std::string& key) {
  return QueryOne(c, sql, {key}, ReadChallenge);
}

}  // namespace

std::optional<ChallengeRecord> ChallengeStore::ChallengeForDay(const std::string& day) {
  return QueryChallenge(*mDatabase.Read(), q::kChallengeByDay, day);
}

std::vector<ChallengeRecord> ChallengeStore::ListChallenges(const std::string& fromDay) {
  std::vector<ChallengeRecord> challenges;
  // The borrowed connection lives until the end of this statement, so it goes back to the pool
  // only after the last row was read.
  mDatabase.Read()->Run(q::kChallengesFromDay, {fromDay},
                        [&](const SqlRow& row) { challenges.push_back(ReadChallenge(row)); });
  return challenges;
}

std::vector<CompletionEntry> ChallengeStore::Completions(const std::string& challengeId, std::int64_t skip, int limit) {
  std::vector<CompletionEntry> entries;
  // The statement takes the limit before the rows to skip, the reverse of this method's own
  // parameters.
  mDatabase.Read()->Run(q::kCompletionsPage, {challengeId, std::int64_t{limit}, skip}, [&](const SqlRow& row) {
    entries.push_back({row.Text(0), row.Text(1), row.Text(2), row.Int(3)});
  });
  return entries;
}

std::int64_t ChallengeStore::CompletionCount(const std::string& challengeId) {
  return mDatabase.Read()->QueryInt(q::kCompletionCount, {challengeId}).value_or(0);
}

ChallengeStore::GoalOutcome ChallengeStore::CompleteChallenge(Connection& c, const GoalInput& in,
                                                              DataBundleGateway& gifts) {
  GoalOutcome outcome;
  std::optional<PlaySessionRecord> session;
  outcome.session = PlayStore::CheckSession(c, in.sessionId, in.userId, in.score, in.now, in.plausibility, &session);
  // Past this line `session` is dereferenced without a check, so it relies on an Open session
  // being filled in. The status stays BadSession here, which points the caller to
  // `outcome.session`.
  if (outcome.session != PlayStore::SessionCheck::Open) return outcome;
  const auto challenge = QueryChallenge(c, q::kChallengeById, in.challengeId);
  if (!challenge) {
    outcome.status = GoalStatus::UnknownChallenge;
    return outcome;
  }
  outcome.challenge = *challenge;
  // The score sent is the distance, so a coin goal is checked by time: no
  // faster than the fastest coin rate since the session started.
  const double played = static_cast<double>(in.now - session->startedAt) / 1e6;
  // With a goal of 100,000 coins and 500 coins a second, 150 s of play allows 75,000 and is
  // refused, while 200 s is just enough.
  if (challenge->type == "coins" && played * in.maxCoinsPerSecond < static_cast<double>(challenge->goal)) {
    outcome.session = PlayStore::SessionCheck::Implausible;
    outcome.status = GoalStatus::BadSession;
  } else if (challenge->day != in.today) {
    outcome.status = GoalStatus::NotToday;
  } else if (challenge->type == "run" && in.score <= challenge->goal) {
    outcome.status = GoalStatus::GoalNotReached;
  } else if (c.QueryInt(q::kCompletionExists, {challenge->id, in.userId}).value_or(0) > 0) {
    outcome.status = GoalStatus::AlreadyCompleted;
  } else {
    // Stored before a gift is taken, so the completion stays on record when none are left, and a
    // second try ends in AlreadyCompleted.
    c.Run(q::kInsertCompletion, {challenge->id, in.userId, in.sessionId, in.score, in.now});
    // The count of changed rows decides, so no separate read of the remaining gifts can be out of
    // date by the time one is taken.
    if (c.Run(q::kTakeGift, {challenge->id}) == 1) {
      DataGrant grant;
      grant.source = DataGrant::Source::Challenge;
      grant.challengeId = challenge->id;
      grant.userId = in.userId;
      grant.mobile = AccountStore::MobileOf(c, in.userId).value_or("");
      grant.megabytes = challenge->amount;
      grant.rewardType = challenge->rewardType;
      grant.grantedAt = in.now;
      gifts.Grant(c, grant);
      outcome.status = GoalStatus::GiftGranted;
    } else {
      outcome.status = GoalStatus::NoGiftsLeft;
    }
  }
  return outcome;
}

void ChallengeStore::AddChallenge(Connection& c, const ChallengeRecord& challenge, std::int64_t now) {
  c.Run(q::kInsertChallenge, {challenge.id, challenge.day, challenge.type, challenge.goal, challenge.gifts,
                              challenge.amount, challenge.rewardType, now});
}

// The row is picked by `challenge.day`; `challenge.id` is not passed, so it has no effect here.
bool ChallengeStore::ChangeChallenge(Connection& c, const ChallengeRecord& challenge, const std::string& today) {
  return c.Run(q::kChangeChallenge, {challenge.day, challenge.type, challenge.goal, challenge.gifts, challenge.amount,
                                     challenge.rewardType, today}) == 1;
}

}  // namespace brisko
