/*
 * Serves the daily challenge to players with a valid token: today's challenge, the report that a
 * session reached the goal, and a paged leaderboard for one of three days. The two reads run on
 * the read pool and return finished data to the coroutine. Reaching the goal goes through the
 * write queue instead, after the score's digest has been checked, and the store's status decides
 * the HTTP answer. All three take their date from the shared calendar.
 */
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/accounts/MobileNumber.h"
#include "server/http/AwaitOffThread.h"
#include "server/http/AwaitWrite.h"
#include "server/routes/Authenticator.h"
#include "server/routes/QueryString.h"
#include "server/routes/RequestForm.h"
#include "server/routes/Routes.h"
#include "server/routes/SessionRefusal.h"
#include "server/storage/Clock.h"

namespace brisko {
namespace {

constexpr int kDailyPage = 20;

// The range is not checked here: a value must lie within 32 bits, at most 2,147,483,647, to come
// through unchanged.
std::int32_t Int32(std::int64_t value) { return static_cast<std::int32_t>(value); }

asio::awaitable<HttpReply> TodaysChallenge(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  // The day is fixed when the job is created, so waiting for a pool thread across midnight does
  // not change which challenge is read.
  const auto read = [&store = ctx.challenges, day = ctx.calendar.Day(NowMicros())] {
    return store.ChallengeForDay(day);
  };
  const auto challenge = co_await AwaitOffThread<std::optional<ChallengeRecord>>(ctx.readPool, read);
  if (!challenge) co_return ErrorReply(404, "no challenge today");
  FromJsonOBDaily reply;
  reply.challenge = {challenge->id,           challenge->type,          Int32(challenge->goal),
                     Int32(challenge->gifts), Int32(challenge->amount), challenge->rewardType};
  // True while at least one gift is left; with `giftsLeft` at 0 the challenge is still shown, but
  // with false.
  reply.price = challenge->giftsLeft > 0;
  co_return HttpReply{200, WriteReply(reply)};
}

asio::awaitable<HttpReply> ReachGoal(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  HttpReply refusal;
  const auto form = RequestForm::Parse(request, refusal);
  if (!form) co_return refusal;
  const auto session = form->Single(fields::kPlaySession);
  const auto challengeId = form->Single(fields::kChallengeId);
  const auto scoreText = form->Single(fields::kSessionScore);
  const auto digest = form->Single(fields::kSessionId);
  // A missing score and one that is not a count both end as nothing, and share the 400 below.
  const auto score = scoreText ? ParseCount(*scoreText) : std::nullopt;
  if (!session || !challengeId || !score || !digest) {
    co_return ErrorReply(400, "play_session, challenge_id, session_score and session_id are needed once each");
  }
  // The digest is computed over the parsed score and the session, so changing either one after
  // signing fails here, before any database work.
  if (!DigestsEqual(*digest, ChallengeGoalDigest(ctx.settings.signing, *session, *score))) {
    co_return ErrorReply(400, "the digest does not match the score");
  }

  ChallengeStore::GoalInput in;
  in.sessionId = *session;
  in.userId = *auth.userId;
  in.challengeId = *challengeId;
  in.score = *score;
  in.now = NowMicros();
  // Derived from the same instant as `in.now`, so the time and the day cannot fall on different
  // sides of midnight.
  in.today = ctx.calendar.Day(in.now);
  in.plausibility = {ctx.settings.maxPointsPerSecond, ctx.settings.scoreSlack};
  in.maxCoinsPerSecond = ctx.settings.maxCoinsPerSecond;
  // The input is copied into the job, while the data bundles are a reference into the context and
  // must outlive the write.
  const auto complete = [in, &gifts = ctx.dataBundles](Connection& c) {
    return ChallengeStore::CompleteChallenge(c, in, gifts);
  };
  const auto outcome = co_await AwaitWrite<ChallengeStore::GoalOutcome>(ctx.database.Writes(), in.userId, complete);
  using Status = ChallengeStore::GoalStatus;
  switch (outcome.status) {
    case Status::GiftGranted:
      co_return HttpReply{
          201, WriteReply(FromJsonOBRewardHit{outcome.challenge.rewardType, Int32(outcome.challenge.amount)})};
    // Running out of gifts is answered as a success with no body, unlike the refusals below.
    case Status::NoGiftsLeft: co_return HttpReply{204};
    case Status::BadSession: co_return SessionRefusal(outcome.session);
    case Status::UnknownChallenge: co_return ErrorReply(404, "no such challenge");
    case Status::NotToday: co_return ErrorReply(409, "the challenge is not today's");
    case Status::GoalNotReached: co_return ErrorReply(400, "the score does not beat the goal");
    case Status::AlreadyCompleted: co_return ErrorReply(409, "challenge already completed");
  }
  // Reached only by a status that none of the cases names.
  co_return ErrorReply(500, "internal error");
}

// "skip=<offset>" of the query; 0 when absent.
std::optional<std::int64_t> SkipOf(std::string_view query) {
  const QueryField skip = FindQueryField(query, "skip");
  if (skip.count == 0) return 0;
  // A field that is present but has no usable value gives nothing, which the caller turns into
  // 400; only a wholly absent field means 0.
  return skip.value ? ParseCount(*skip.value) : std::nullopt;
}

asio::awaitable<HttpReply> DailyLeaderboard(ServiceContext& ctx, const HttpRequest& request) {
  auto auth = co_await Authenticate(ctx, request);
  if (!auth.userId) co_return auth.refusal;
  const std::string_view day = request.pathTail;
  // Comparing the whole text also guarantees one character for `day[0]` below: "1" becomes offset
  // 0, "3" becomes 2.
  if (day != "1" && day != "2" && day != "3") co_return ErrorReply(400, "day must be 1, 2 or 3");
  const auto skip = SkipOf(request.query);
  if (!skip) co_return ErrorReply(400, "skip must be a whole number");

  // One job reads the challenge, the count and the page together. A day without a challenge yields
  // the default reply with 200, where TodaysChallenge answers 404.
  const auto read = [&ctx, date = ctx.calendar.Day(NowMicros(), day[0] - '1'), from = *skip] {
    FromJsonOBDailyLeaderBoard reply;
    if (const auto challenge = ctx.challenges.ChallengeForDay(date)) {
      reply.challenge = {challenge->type, challenge->rewardType, Int32(challenge->amount), challenge->day};
      reply.count = Int32(ctx.challenges.CompletionCount(challenge->id));
      // At most 20 entries a call, so skip=20 asks for the second page, while `count` covers all
      // completions.
      for (const CompletionEntry& entry : ctx.challenges.Completions(challenge->id, from, kDailyPage)) {
        // Players without a nickname are shown by a masked number.
        const std::string name = entry.name == entry.mobile ? MaskedMobile(entry.mobile) : entry.name;
        reply.dailyLeaderBoard.push_back({{name, entry.location}, ctx.calendar.TimeOfDay(entry.completedAt)});
      }
    }
    return reply;
  };
  const auto reply = co_await AwaitOffThread<FromJsonOBDailyLeaderBoard>(ctx.readPool, read);
  co_return HttpReply{200, WriteReply(reply)};
}

}  // namespace

// The leaderboard is a prefix route because the day arrives as the rest of the path.
void AddChallengeRoutes(Router& router, ServiceContext& context) {
  router.Exact(http::verb::get, std::string(paths::kDailyChallenge),
               [&context](const HttpRequest& r) { return TodaysChallenge(context, r); });
  router.Exact(http::verb::post, std::string(paths::kChallengeGoal),
               [&context](const HttpRequest& r) { return ReachGoal(context, r); });
  router.Prefix(http::verb::get, std::string(paths::kDailyLeaderboardPrefix),
                [&context](const HttpRequest& r) { return DailyLeaderboard(context, r); });
}

}  // namespace brisko
