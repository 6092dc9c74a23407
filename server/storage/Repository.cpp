/*
 * Turns the service's operations into SQL, from login to prize. RecordLogin stores a PIN,
 * AcceptPin spends it and creates the user on a first login, and StartPlay opens the session row
 * that later scores are checked against. CompleteChallenge leaves that session open while EndPlay
 * closes it, so a challenge has to be claimed before the play is ended. The writes are static and
 * share state only through the connection they are given, so their checks and updates belong in
 * one transaction. Many of them use the row count that Run returns to learn whether a guarded
 * UPDATE took effect.
 */
#include "server/storage/Repository.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "protocol/Signatures.h"

namespace brisko {
namespace {

// --- statements
constexpr const char* kUserById =
    "SELECT id, mobile, name, location, is_prepaid, is_postpaid, blocked, best_score, best_at, best_ar_score, "
    "draw_points FROM users WHERE id = $1";
constexpr const char* kUserByMobile =
    "SELECT id, mobile, name, location, is_prepaid, is_postpaid, blocked, best_score, best_at, best_ar_score, "
    "draw_points FROM users WHERE mobile = $1";
constexpr const char* kSubscriberByMobile =
    "SELECT mobile, line_type, corporate, location FROM subscribers WHERE mobile = $1";
constexpr const char* kPlaySessionById =
    "SELECT id, user_id, started_at, ended_at, kind, score FROM play_sessions WHERE id = $1";
constexpr const char* kChallengeColumns =
    "SELECT id, day, type, goal, gifts, gifts_left, amount, reward_type FROM challenges ";
// Equal scores rank by who reached theirs first; the id settles what is still tied, so the order
// is the same on each run.
constexpr const char* kTopPlayers =
    "SELECT name, location, best_score FROM users WHERE best_score > 0 "
    "ORDER BY best_score DESC, best_at, id LIMIT $1";
// Must sort as kTopPlayers does, or ranks worked out from these keys would disagree with the
// board.
constexpr const char* kAllRankKeys =
    "SELECT best_score, best_at FROM users WHERE best_score > 0 ORDER BY best_score DESC, best_at, id";
// The user id breaks ties in completion time. Without it, rows with equal times could change
// places between two OFFSET pages and be shown twice or missed.
constexpr const char* kCompletions =
    "SELECT u.name, u.location, c.completed_at FROM challenge_completions c "
    "JOIN users u ON u.id = c.user_id WHERE c.challenge_id = $1 "
    "ORDER BY c.completed_at, c.user_id LIMIT $2 OFFSET $3";
constexpr const char* kCompletionCount = "SELECT COUNT(*) FROM challenge_completions WHERE challenge_id = $1";

constexpr const char* kCountRecentLogins =
    "SELECT COUNT(*) FROM login_attempts WHERE mobile = $1 AND at > $2";
// The bound is the exact complement of kCountRecentLogins, so an attempt that still counts against
// the limit is not deleted.
constexpr const char* kForgetOldLogins = "DELETE FROM login_attempts WHERE mobile = $1 AND at <= $2";
constexpr const char* kInsertLogin = "INSERT INTO login_attempts (mobile, address, at) VALUES ($1, $2, $3)";
// A number already in the directory keeps its line type and location.
constexpr const char* kProvisionPrepaid =
    "INSERT INTO subscribers (mobile, line_type, corporate, location, created_at) "
    "VALUES ($1, 'prepaid', 0, '', $2) ON CONFLICT (mobile) DO NOTHING";
// There is one PIN row for a number: a new PIN replaces the old one and brings back the full
// number of tries.
constexpr const char* kStorePin =
    "INSERT INTO pins (mobile, pin_hash, expires_at, tries_left, spent) VALUES ($1, $2, $3, $4, 0) "
    "ON CONFLICT (mobile) DO UPDATE SET pin_hash = excluded.pin_hash, expires_at = excluded.expires_at, "
    "tries_left = excluded.tries_left, spent = 0";
constexpr const char* kPinByMobile =
    "SELECT pin_hash, expires_at, tries_left, spent FROM pins WHERE mobile = $1";
constexpr const char* kSpendTry = "UPDATE pins SET tries_left = tries_left - 1 WHERE mobile = $1";
constexpr const char* kSpendPin = "UPDATE pins SET spent = 1 WHERE mobile = $1";
constexpr const char* kInsertUser =
    "INSERT INTO users (id, mobile, name, location, is_prepaid, is_postpaid, created_at) "
    "VALUES ($1, $2, $2, $3, $4, $5, $6)";
// Leaving out the player's own id lets them save their name again or change only its capitals.
constexpr const char* kNameHolder = "SELECT COUNT(*) FROM users WHERE name_key = $1 AND id <> $2";
constexpr const char* kSetName = "UPDATE users SET name = $1, name_key = $2 WHERE id = $3";
constexpr const char* kInsertSession =
    "INSERT INTO play_sessions (id, user_id, started_at) VALUES ($1, $2, $3)";
// The ended_at condition makes a second end change no row, which EndPlay reads as already ended.
constexpr const char* kEndSession =
    "UPDATE play_sessions SET ended_at = $1, kind = $2, score = $3 WHERE id = $4 AND ended_at IS NULL";
// Ownership, openness and plausibility are all conditions of the one UPDATE; $6 is the latest
// start time that SurelyPlausibleStart allows.
constexpr const char* kEndOwnOpenSession =
    "UPDATE play_sessions SET ended_at = $1, kind = $2, score = $3 "
    "WHERE id = $4 AND user_id = $5 AND ended_at IS NULL AND started_at <= $6";
// The comparison is strict, so equalling a best score keeps the earlier best_at and with it the
// better place among ties.
constexpr const char* kRaiseBest =
    "UPDATE users SET best_score = $1, best_at = $2 WHERE id = $3 AND best_score < $1";
constexpr const char* kRaiseBestAr =
    "UPDATE users SET best_ar_score = $1 WHERE id = $2 AND best_ar_score < $1";
constexpr const char* kCompletionExists =
    "SELECT COUNT(*) FROM challenge_completions WHERE challenge_id = $1 AND user_id = $2";
constexpr const char* kInsertCompletion =
    "INSERT INTO challenge_completions (challenge_id, user_id, play_session, score, completed_at) "
    "VALUES ($1, $2, $3, $4, $5)";
// Testing and lowering the count in one statement keeps it from dropping below zero; no changed
// row means that no gift was left.
constexpr const char* kTakeGift =
    "UPDATE challenges SET gifts_left = gifts_left - 1 WHERE id = $1 AND gifts_left > 0";
constexpr const char* kRecordGrant =
    "INSERT INTO data_grants (challenge_id, user_id, mobile, megabytes, reward_type, granted_at) "
    "VALUES ($1, $2, $3, $4, $5, $6)";
constexpr const char* kInsertChallenge =
    "INSERT INTO challenges (id, day, type, goal, gifts, gifts_left, amount, reward_type, created_at) "
    "VALUES ($1, $2, $3, $4, $5, $5, $6, $7, $8)";
constexpr const char* kPutSubscriber =
    "INSERT INTO subscribers (mobile, line_type, corporate, location, created_at) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (mobile) DO UPDATE SET line_type = excluded.line_type, corporate = excluded.corporate, "
    "location = excluded.location";
constexpr const char* kSetBlocked = "UPDATE users SET blocked = $1 WHERE mobile = $2";

// --- row readers
UserRecord ReadUser(const SqlRow& row) {
  // Columns are read by position, so this order must match the select lists of both kUserById and
  // kUserByMobile.
  UserRecord user;
  user.id = row.Text(0);
  user.mobile = row.Text(1);
  user.name = row.Text(2);
  user.location = row.Text(3);
  user.isPrepaid = row.Int(4) != 0;
  user.isPostpaid = row.Int(5) != 0;
  user.blocked = row.Int(6) != 0;
  user.bestScore = row.Int(7);
  user.bestAt = row.Int(8);
  user.bestArScore = row.Int(9);
  user.drawPoints = row.Int(10);
  return user;
}

ChallengeRecord ReadChallenge(const SqlRow& row) {
  ChallengeRecord challenge;
  // The positions follow kChallengeColumns; a column added there has to go at the end or be
  // renumbered here.
  challenge.id = row.Text(0);
  challenge.day = row.Text(1);
  challenge.type = row.Text(2);
  challenge.goal = row.Int(3);
  challenge.gifts = row.Int(4);
  challenge.giftsLeft = row.Int(5);
  challenge.amount = row.Int(6);
  challenge.rewardType = row.Text(7);
  return challenge;
}

std::optional<UserRecord> QueryUser(Connection& c, const char* sql, const std::string& key) {
  std::optional<UserRecord> user;
  c.Run(sql, {key}, [&](const SqlRow& row) { user = ReadUser(row); });
  return user;
}

std::optional<Subscriber> QuerySubscriber(Connection& c, const std::string& mobile) {
  std::optional<Subscriber> subscriber;
  c.Run(kSubscriberByMobile, {mobile}, [&](const SqlRow& row) {
    // Any line type other than "postpaid" is read as prepaid.
    subscriber = Subscriber{row.Text(0), row.Text(1) == "postpaid", row.Int(2) != 0, row.Text(3)};
  });
  return subscriber;
}

std::optional<PlaySessionRecord> QueryPlaySession(Connection& c, const std::string& id) {
  std::optional<PlaySessionRecord> session;
  c.Run(kPlaySessionById, {id}, [&](const SqlRow& row) {
    // A session is open as long as ended_at is null. Its kind and score are null until then too,
    // and become an empty string and 0.
    session = PlaySessionRecord{row.Text(0), row.Text(1), row.Int(2), !row.IsNull(3),
                                row.IsNull(4) ? std::string() : row.Text(4), row.IsNull(5) ? 0 : row.Int(5)};
  });
  return session;
}

std::optional<ChallengeRecord> QueryChallenge(Connection& c, const std::string& where, const std::string& key) {
  std::optional<ChallengeRecord> challenge;
  // The clause is joined into the SQL text, so it must be a fixed string from the code; the value
  // itself is bound as $1.
  c.Run(std::string(kChallengeColumns) + where, {key}, [&](const SqlRow& row) { challenge = ReadChallenge(row); });
  return challenge;
}

// Checks that the session can take a score: it exists, is the caller's, is
// still open, and the score is reachable in the time since it started.
Repository::SessionCheck CheckSession(Connection& c, const std::string& sessionId, const std::string& userId,
                                      std::int64_t score, std::int64_t now,
                                      const Repository::Plausibility& plausibility, bool checkScore) {
  const auto session = QueryPlaySession(c, sessionId);
  if (!session) return Repository::SessionCheck::Unknown;
  if (session->userId != userId) return Repository::SessionCheck::NotYours;
  if (session->ended) return Repository::SessionCheck::Ended;
  if (checkScore) {
    // Times are in microseconds. A start later than now counts as age zero, which leaves only the
    // slack.
    const double seconds = static_cast<double>(std::max<std::int64_t>(0, now - session->startedAt)) / 1e6;
    // At 100 points a second and a slack of 50, a session 10 seconds old can reach 1050: that
    // score passes and 1051 is implausible.
    const double reachable = plausibility.pointsPerSecond * seconds + static_cast<double>(plausibility.slack);
    if (static_cast<double>(score) > reachable) return Repository::SessionCheck::Implausible;
  }
  return Repository::SessionCheck::Open;
}

// A start time at or before which the score is plausible for certain (a
// microsecond to spare for rounding); nothing when no start time is.
std::optional<std::int64_t> SurelyPlausibleStart(std::int64_t score, std::int64_t now,
                                                 const Repository::Plausibility& plausibility, bool checkScore) {
  // A score within the slack is reachable at age zero, so the largest possible time lets every
  // start match.
  if (!checkScore || score <= plausibility.slack) return std::numeric_limits<std::int64_t>::max();
  // With no points per second, no age is enough for a score above the slack; leaving here also
  // avoids a division by zero.
  if (plausibility.pointsPerSecond <= 0) return std::nullopt;
  const double micros = static_cast<double>(score - plausibility.slack) / plausibility.pointsPerSecond * 1e6;
  // Beyond 1e15 microseconds, about 31 years, no real session is old enough, and stopping here
  // keeps the conversion to an integer in range.
  if (micros > 1e15) return std::nullopt;
  // For a score of 1050 with a slack of 50 and 100 points a second, 1000 points need 10,000,000
  // microseconds, so the start must be at or before now - 10,000,001. A session exactly 10 seconds
  // old misses this bound, but CheckSession still accepts it.
  return now - static_cast<std::int64_t>(std::ceil(micros)) - 1;
}

}  // namespace

std::optional<UserRecord> Repository::FindUser(const std::string& id) {
  return QueryUser(*mDatabase.Read(), kUserById, id);
}

std::optional<UserRecord> Repository::FindUserByMobile(const std::string& mobile) {
  return QueryUser(*mDatabase.Read(), kUserByMobile, mobile);
}

std::optional<Subscriber> Repository::FindSubscriber(const std::string& mobile) {
  return QuerySubscriber(*mDatabase.Read(), mobile);
}

std::optional<PlaySessionRecord> Repository::FindPlaySession(const std::string& id) {
  return QueryPlaySession(*mDatabase.Read(), id);
}

std::optional<ChallengeRecord> Repository::ChallengeForDay(const std::string& day) {
  return QueryChallenge(*mDatabase.Read(), "WHERE day = $1", day);
}

std::vector<ChallengeRecord> Repository::ListChallenges(const std::string& fromDay) {
  std::vector<ChallengeRecord> challenges;
  // Days are written YYYY-MM-DD, so comparing them as text follows the calendar. The given day
  // itself is included.
  mDatabase.Read()->Run(std::string(kChallengeColumns) + "WHERE day >= $1 ORDER BY day", {fromDay},
                        [&](const SqlRow& row) { challenges.push_back(ReadChallenge(row)); });
  return challenges;
}

std::vector<LeaderboardEntry> Repository::TopPlayers(int count) {
  std::vector<LeaderboardEntry> entries;
  mDatabase.Read()->Run(kTopPlayers, {std::int64_t{count}}, [&](const SqlRow& row) {
    entries.push_back({row.Text(0), row.Text(1), row.Int(2)});
  });
  return entries;
}

std::vector<RankKey> Repository::AllRankKeys() {
  std::vector<RankKey> keys;
  mDatabase.Read()->Run(kAllRankKeys, {}, [&](const SqlRow& row) { keys.push_back({row.Int(0), row.Int(1)}); });
  return keys;
}

std::vector<CompletionEntry> Repository::Completions(const std::string& challengeId, std::int64_t skip,
                                                     int limit) {
  std::vector<CompletionEntry> entries;
  mDatabase.Read()->Run(kCompletions, {challengeId, std::int64_t{limit}, skip}, [&](const SqlRow& row) {
    entries.push_back({row.Text(0), row.Text(1), row.Int(2)});
  });
  return entries;
}

std::int64_t Repository::CompletionCount(const std::string& challengeId) {
  return mDatabase.Read()->QueryInt(kCompletionCount, {challengeId}).value_or(0);
}

Repository::LoginOutcome Repository::RecordLogin(Connection& c, const LoginInput& in) {
  // Counted before anything is written: a refused attempt leaves no row and so does not lengthen
  // the wait. With a limit of 3, the fourth attempt inside the window is refused.
  const std::int64_t recent = c.QueryInt(kCountRecentLogins, {in.mobile, in.windowStart}).value_or(0);
  if (recent >= in.limit) return LoginOutcome::RateLimited;
  c.Run(kForgetOldLogins, {in.mobile, in.windowStart});
  if (in.provisionPrepaid) c.Run(kProvisionPrepaid, {in.mobile, in.now});
  c.Run(kInsertLogin, {in.mobile, in.address, in.now});
  c.Run(kStorePin, {in.mobile, in.pinHash, in.pinExpiresAt, std::int64_t{in.pinTries}});
  return LoginOutcome::PinStored;
}

Repository::PinOutcome Repository::AcceptPin(Connection& c, const PinInput& in) {
  PinOutcome outcome;
  struct StoredPin {
    std::string hash;
    std::int64_t expiresAt;
    std::int64_t triesLeft;
    bool spent;
  };
  std::optional<StoredPin> pin;
  c.Run(kPinByMobile, {in.mobile}, [&](const SqlRow& row) {
    pin = StoredPin{row.Text(0), row.Int(1), row.Int(2), row.Int(3) != 0};
  });
  // A missing, spent, expired or used-up PIN gives the same Refused, so the caller cannot tell
  // these apart. A PIN is already expired at the very moment of expiresAt.
  if (!pin || pin->spent || pin->expiresAt <= in.now || pin->triesLeft <= 0) return outcome;
  auto user = QueryUser(c, kUserByMobile, in.mobile);
  // Looked at before the digest, so a blocked player gets the same answer for a right or a wrong
  // PIN and loses no try.
  if (user && user->blocked) {
    outcome.status = PinStatus::Blocked;
    return outcome;
  }
  if (!DigestsEqual(pin->hash, in.pinHash)) {
    // This refusal does write: the transaction must be committed for the lost try to count. After
    // three wrong PINs out of three tries, triesLeft is 0 and even the right one is refused above.
    c.Run(kSpendTry, {in.mobile});
    return outcome;
  }
  // Spent in the same transaction that accepts it, so a PIN logs in once.
  c.Run(kSpendPin, {in.mobile});
  if (!user) {
    // A number that is not in the directory becomes a prepaid user without a location.
    const Subscriber line = QuerySubscriber(c, in.mobile).value_or(Subscriber{in.mobile});
    c.Run(kInsertUser, {in.newUserId, in.mobile, line.location, std::int64_t{!line.postpaid},
                        std::int64_t{line.postpaid}, in.now});
    // Read back rather than built here, so the outcome also holds the columns that the INSERT
    // leaves to the database.
    user = QueryUser(c, kUserByMobile, in.mobile);
  }
  outcome.status = PinStatus::Accepted;
  outcome.user = *user;
  return outcome;
}

Repository::NicknameOutcome Repository::SetNickname(Connection& c, const std::string& userId,
                                                     const std::string& name) {
  std::string key = name;
  // Names are compared by a lower-case key, so "Ana" and "ANA" collide, while the name keeps its
  // spelling for display. The cast matters because tolower is undefined for negative char values.
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (c.QueryInt(kNameHolder, {key, userId}).value_or(0) > 0) return NicknameOutcome::Taken;
  c.Run(kSetName, {name, key, userId});
  return NicknameOutcome::Accepted;
}

void Repository::StartPlay(Connection& c, const std::string& sessionId, const std::string& userId,
                           std::int64_t now) {
  c.Run(kInsertSession, {sessionId, userId, now});
}

Repository::SessionCheck Repository::EndPlay(Connection& c, const EndPlayInput& in) {
  const std::string kind = in.runner ? "runner" : "ar";
  // Nearly every end is of the caller's open session, started long enough
  // ago: one statement checks and ends it. Anything else is looked at
  // closely, to end it after all or to tell why not.
  const auto plausibleStart = SurelyPlausibleStart(in.score, in.now, in.plausibility, in.runner);
  const bool ended =
      plausibleStart &&
      c.Run(kEndOwnOpenSession, {in.now, kind, in.score, in.sessionId, in.userId, *plausibleStart}) == 1;
  if (!ended) {
    const SessionCheck check =
        CheckSession(c, in.sessionId, in.userId, in.score, in.now, in.plausibility, in.runner);
    // Open at this point means that the fast statement was too strict, as for a start within the
    // spare microsecond.
    if (check != SessionCheck::Open) return check;
    // The row count is tested again, so a session ended since the check is reported as Ended and
    // does not raise a best score.
    if (c.Run(kEndSession, {in.now, kind, in.score, in.sessionId}) != 1) return SessionCheck::Ended;
  }
  if (in.runner) {
    // Changes nothing unless the score beats the stored best, which is not an error.
    c.Run(kRaiseBest, {in.score, in.now, in.userId});
  } else {
    c.Run(kRaiseBestAr, {in.score, in.userId});
  }
  return SessionCheck::Open;
}

Repository::GoalOutcome Repository::CompleteChallenge(Connection& c, const GoalInput& in, DataBundleGateway& gifts) {
  GoalOutcome outcome;
  // The score is always checked here, and the session is not ended. If the check fails, the status
  // keeps its default of BadSession.
  outcome.session = CheckSession(c, in.sessionId, in.userId, in.score, in.now, in.plausibility, true);
  if (outcome.session != SessionCheck::Open) return outcome;
  const auto challenge = QueryChallenge(c, "WHERE id = $1", in.challengeId);
  if (!challenge) {
    outcome.status = GoalStatus::UnknownChallenge;
    return outcome;
  }
  // Filled in before the remaining checks, so that their refusals carry the challenge as well.
  outcome.challenge = *challenge;
  if (challenge->day != in.today) {
    outcome.status = GoalStatus::NotToday;
  } else if (challenge->type == "run" && in.score <= challenge->goal) {
    // A run has to pass the goal, not just equal it: with a goal of 1000, a score of 1000 is
    // refused and 1001 counts.
    outcome.status = GoalStatus::GoalNotReached;
  } else if (c.QueryInt(kCompletionExists, {challenge->id, in.userId}).value_or(0) > 0) {
    outcome.status = GoalStatus::AlreadyCompleted;
  } else {
    // Recorded before a gift is tried for, so a player who comes too late for one still counts as
    // having completed the challenge, and a second claim is answered with AlreadyCompleted.
    c.Run(kInsertCompletion, {challenge->id, in.userId, in.sessionId, in.score, in.now});
    if (c.Run(kTakeGift, {challenge->id}) == 1) {
      // Reached only once the gift has been taken off the count. Passing on the same connection
      // lets the gateway's own writes commit or roll back together with that.
      gifts.Grant(c, {challenge->id, in.userId, in.mobile, challenge->amount, challenge->rewardType, in.now});
      outcome.status = GoalStatus::GiftGranted;
    } else {
      outcome.status = GoalStatus::NoGiftsLeft;
    }
  }
  return outcome;
}

void Repository::RecordGrant(Connection& c, const DataGrant& grant) {
  c.Run(kRecordGrant, {grant.challengeId, grant.userId, grant.mobile, grant.megabytes, grant.rewardType,
                       grant.grantedAt});
}

void Repository::AddChallenge(Connection& c, const ChallengeRecord& challenge, std::int64_t now) {
  // The number of gifts also becomes the number left; the giftsLeft of the record passed in is not
  // used.
  c.Run(kInsertChallenge, {challenge.id, challenge.day, challenge.type, challenge.goal, challenge.gifts,
                           challenge.amount, challenge.rewardType, now});
}

void Repository::PutSubscriber(Connection& c, const Subscriber& subscriber, std::int64_t now) {
  // QuerySubscriber compares with this exact spelling, so the two have to change together.
  c.Run(kPutSubscriber, {subscriber.mobile, std::string(subscriber.postpaid ? "postpaid" : "prepaid"),
                         std::int64_t{subscriber.corporate}, subscriber.location, now});
}

bool Repository::SetBlocked(Connection& c, const std::string& mobile, bool blocked) {
  // The row is matched by number alone, so setting the state a user already has still returns
  // true.
  return c.Run(kSetBlocked, {std::int64_t{blocked}, mobile}) > 0;
}

}  // namespace brisko
