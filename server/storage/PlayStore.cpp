/*
 * Starts play sessions, ends them with a score and passes that score on to the player's best and,
 * when asked, to the draw. EndPlay first tries a single guarded update, and falls back on
 * CheckSession when that changes nothing. Both judge plausibility by the same rule, once as a
 * latest start time and once as a highest reachable score. All writes share the caller's
 * connection, so its transaction covers the end, the best and the draw number.
 */
#include "server/storage/PlayStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "server/storage/PlayerStore.h"
#include "server/storage/Queries.h"
#include "server/storage/RowReaders.h"

namespace brisko {
namespace {

namespace q = queries::play;

PlaySessionRecord ReadPlaySession(const SqlRow& row) {
  return PlaySessionRecord{row.Text(0),
                           row.Text(1),
                           row.Int(2),
                           !row.IsNull(3),
                           row.IsNull(4) ? std::string() : row.Text(4),
                           row.IsNull(5) ? 0 : row.Int(5)};
}

std::optional<PlaySessionRecord> QueryPlaySession(Connection& c, const std::string& id) {
  return QueryOne(c, q::kSessionById, {id}, ReadPlaySession);
}

// A start time at or before which the score is plausible for certain (a
// microsecond to spare for rounding); nothing when no start time is.
std::optional<std::int64_t> SurelyPlausibleStart(std::int64_t score, std::int64_t now,
                                                 const PlayStore::Plausibility& plausibility) {
  // The slack alone covers this score, so the session's age does not matter.
  if (score <= plausibility.slack) return std::numeric_limits<std::int64_t>::max();
  if (plausibility.pointsPerSecond <= 0) return std::nullopt;
  const double micros = static_cast<double>(score - plausibility.slack) / plausibility.pointsPerSecond * 1e6;
  // About 31 years of play; the limit also keeps the cast below within range.
  if (micros > 1e15) return std::nullopt;
  // With 100 points a second and a slack of 50, a score of 1050 needs 10 seconds: the result is
  // `now` less 10,000,001 microseconds.
  return now - static_cast<std::int64_t>(std::ceil(micros)) - 1;
}

}  // namespace

std::optional<PlaySessionRecord> PlayStore::FindPlaySession(const std::string& id) {
  return QueryPlaySession(*mDatabase.Read(), id);
}

std::vector<PlaySessionRecord> PlayStore::RecentSessions(const std::string& userId, int limit) {
  std::vector<PlaySessionRecord> sessions;
  mDatabase.Read()->Run(q::kRecentSessionsOfUser, {userId, std::int64_t{limit}},
                        [&](const SqlRow& row) { sessions.push_back(ReadPlaySession(row)); });
  return sessions;
}

void PlayStore::StartPlay(Connection& c, const StartInput& in) {
  // Trimmed to one below the limit before the insert, so the new session takes the last place:
  // with `maxOpen` 10, nine stay and this one makes ten.
  c.Run(q::kAbandonOldestOpen, {in.now, in.userId, std::int64_t{in.maxOpen - 1}});
  c.Run(q::kStartSession, {in.sessionId, in.userId, in.now});
}

PlayStore::SessionCheck PlayStore::CheckSession(Connection& c, const std::string& sessionId, const std::string& userId,
                                                std::int64_t score, std::int64_t now, const Plausibility& plausibility,
                                                std::optional<PlaySessionRecord>* found) {
  const auto session = QueryPlaySession(c, sessionId);
  // Filled before the tests, so the caller gets the session even when the answer is a refusal.
  if (found != nullptr) *found = session;
  if (!session) return SessionCheck::Unknown;
  if (session->userId != userId) return SessionCheck::NotYours;
  if (session->ended) return SessionCheck::Ended;
  // A start later than `now` counts as age zero, which leaves only the slack reachable.
  const double seconds = static_cast<double>(std::max<std::int64_t>(0, now - session->startedAt)) / 1e6;
  const double reachable = plausibility.pointsPerSecond * seconds + static_cast<double>(plausibility.slack);
  if (static_cast<double>(score) > reachable) return SessionCheck::Implausible;
  return SessionCheck::Open;
}

PlayStore::EndPlayOutcome PlayStore::EndPlay(Connection& c, const EndPlayInput& in) {
  EndPlayOutcome outcome;
  const std::string kind = in.runner ? "runner" : "ar";
  // Nearly every end is of the caller's open session, started long enough
  // ago: one statement checks and ends it. Anything else is looked at
  // closely, to end it after all or to tell why not.
  const auto plausibleStart = SurelyPlausibleStart(in.score, in.now, in.plausibility);
  const bool ended = plausibleStart && c.Run(q::kEndOwnOpenSession,
                                             {in.now, kind, in.score, in.sessionId, in.userId, *plausibleStart}) == 1;
  if (!ended) {
    outcome.check = CheckSession(c, in.sessionId, in.userId, in.score, in.now, in.plausibility);
    if (outcome.check != SessionCheck::Open) return outcome;
    // When another end came between the check and this update, it leaves here, before the bests
    // and the draw number are touched.
    if (c.Run(q::kEndSession, {in.now, kind, in.score, in.sessionId}) != 1) {
      outcome.check = SessionCheck::Ended;
      return outcome;
    }
  }
  if (in.runner) {
    // Only a row returned by the statement becomes `newBest`; the AR branch below notes no player
    // change.
    outcome.newBest = PlayerStore::NoteReturnedRow(c, q::kRaiseBest, {in.score, in.now, in.userId});
  } else {
    c.Run(q::kRaiseBestAr, {in.score, in.userId});
  }
  if (in.earn) outcome.drawNumber = DrawStore::EarnPoint(c, *in.earn);
  return outcome;
}

}  // namespace brisko
