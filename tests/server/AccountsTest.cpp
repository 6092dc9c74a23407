/*
 * Drives the account calls of a running service over HTTP and checks both the answers and the rows
 * they leave in the database. A login posts a number to /v2/user, which sends a PIN in a message;
 * posting that PIN to the login path of the same number gives the token that the play, nickname
 * and points calls carry. Tests change settings by starting the service again, and shift time by
 * writing to the database directly. A number is nine digits in the tables and has 94 in front of
 * them in messages.
 */
#include "ServiceFixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

#include "protocol/Replies.h"
#include "protocol/TokenLayout.h"
#include "server/auth/Jwt.h"
#include "server/storage/Clock.h"

namespace brisko::testing {
namespace {

class Accounts : public ServiceTest {};
BRISKO_ON_BOTH_BACKENDS(Accounts);

// Sent as a PIN and as a nickname, and percent-encoded as a number; the row counts on users
// afterwards also show that the table is still there.
const char* kSqlText = "'; DROP TABLE users; --";

// The leading 0 is dropped for storage and the reply, and 94 takes its place in the message:
// 0771234567 becomes 771234567 and 94771234567.
TEST_P(Accounts, LoginSendsAPinAndAnswersTheLine) {
  auto login = PostForm("/v2/user", {{"mobile", "0771234567"}});
  ASSERT_TRUE(login);
  EXPECT_EQ(login->status, 201);
  const auto line = ReadReply<FromJsonOBMobile>(login->body);
  ASSERT_TRUE(line);
  EXPECT_EQ(line.record->mobile, "771234567");
  EXPECT_TRUE(line.record->isPrepaid);
  EXPECT_FALSE(line.record->isPostpaid);
  EXPECT_EQ(LastPin("94771234567").size(), 6u);
  EXPECT_EQ(Count("pins", "mobile = '771234567'"), 1);
}

// A field given twice is refused even when both values agree, and so are a JSON body and another
// field name. Empty tables afterwards show that a refused form leaves no row behind.
TEST_P(Accounts, BadLoginFormsGet400AndWriteNothing) {
  for (const char* body :
       {"", "mobile=", "mobile=0771234567&mobile=0771234567", "mobile=07712345ab", "mobile=0781234567",
        R"({"mobile":"0771234567"})", "number=0771234567", "mobile=%27%3B%20DROP%20TABLE%20users%3B%20--"}) {
    auto reply = Post("/v2/user", body);
    ASSERT_TRUE(reply) << body;
    EXPECT_EQ(reply->status, 400) << body;
  }
  EXPECT_EQ(Count("pins"), 0);
  EXPECT_EQ(Count("subscribers"), 0);
}

TEST_P(Accounts, PinGivesAJwtNamedAfterTheNumber) {
  PostForm("/v2/user", {{"mobile", "94761234567"}});
  auto pin = PostForm("/v2/user/login/761234567", {{"code", LastPin("94761234567")}, {"give_this_man", "some_data"}});
  ASSERT_TRUE(pin);
  ASSERT_EQ(pin->status, 200);
  const auto token = ReadReply<FromJsonOBtoken>(pin->body);
  ASSERT_TRUE(token);
  EXPECT_EQ(token.record->name, "761234567");
  EXPECT_EQ(token.record->mobile, "761234567");
  EXPECT_FALSE(token.record->_id.empty());
  EXPECT_TRUE(token.record->token.starts_with(kTokenFiller));
  EXPECT_EQ(JoinToken(SplitToken(token.record->token)), token.record->token);
}

TEST_P(Accounts, SpentWrongExpiredAndExhaustedPinsGet401) {
  const auto tryPin = [&](const std::string& code) {
    auto reply = PostForm("/v2/user/login/771234567", {{"code", code}});
    return reply ? reply->status : 0;
  };
  PostForm("/v2/user", {{"mobile", "771234567"}});
  const std::string pin = LastPin("94771234567");
  // The PIN could happen to be 000000, so the wrong one is chosen to differ from it.
  const std::string wrong = pin == "000000" ? "111111" : "000000";
  EXPECT_EQ(tryPin(wrong), 401);
  EXPECT_EQ(tryPin(pin), 200);
  EXPECT_EQ(tryPin(pin), 401) << "a PIN is good once";

  PostForm("/v2/user", {{"mobile", "771234567"}});
  const std::string second = LastPin("94771234567");
  const std::string other = second == "000000" ? "111111" : "000000";
  // One wrong try before the right PIN did no harm above; the third wrong one here spends the PIN,
  // so the right one comes too late.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tryPin(other), 401);
  EXPECT_EQ(tryPin(second), 401) << "three wrong tries spend the PIN";

  PostForm("/v2/user", {{"mobile", "771234567"}});
  mService->database().Writes().RunAndWait([](Connection& c) { c.Run("UPDATE pins SET expires_at = 0"); });
  EXPECT_EQ(tryPin(LastPin("94771234567")), 401) << "expired";

  // A code that is not six digits is a bad form and gets 400, unlike a well-formed wrong one,
  // which gets 401.
  for (const char* malformed : {"", "12345", "1234567", "12345a", kSqlText}) EXPECT_EQ(tryPin(malformed), 400);
  EXPECT_EQ(Count("users"), 1);
}

TEST_P(Accounts, LoginsOfANumberAreLimitedPerWindowFromItsFirstLogin) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PostForm("/v2/user", {{"mobile", "771234567"}})->status, 201);
  auto limited = PostForm("/v2/user", {{"mobile", "771234567"}});
  // The refusal travels as HTTP 500 with 429 in the body, so a caller has to read the body to
  // learn that it was limited.
  ASSERT_EQ(limited->status, 500);
  const auto body = ReadReply<RateLimitCheck>(limited->body);
  ASSERT_TRUE(body);
  EXPECT_EQ(body.record->status, 429);
  EXPECT_EQ(Count("pins", "window_logins = 3"), 1);

  // The window, as if its first login were a little under, then just over, its length ago.
  const std::int64_t window = mSettings.numberWindowSeconds * 1'000'000;
  const auto age = [&](std::int64_t micros) {
    mService->database().Writes().RunAndWait([&](Connection& c) {
      c.Run("UPDATE pins SET window_start = $1 WHERE mobile = '771234567'", {NowMicros() - micros});
    });
  };
  // Two seconds under the window leave time for the request to arrive while the window is still
  // open. Going back by the full length needs no margin, as the clock has moved on by the time the
  // service looks.
  age(window - 2'000'000);
  EXPECT_EQ(PostForm("/v2/user", {{"mobile", "771234567"}})->status, 500) << "still inside the window";
  age(window);
  EXPECT_EQ(PostForm("/v2/user", {{"mobile", "771234567"}})->status, 201) << "a new window";
  EXPECT_EQ(Count("pins", "window_logins = 1"), 1);
}

// Logins of different numbers from client addresses, as the peer or as a
// trusted proxy names them.
class LoginsByAddress : public Accounts {
 protected:
  // Each call takes a new number, from 761210000 upwards, so the limit per number cannot step in
  // before the limit per address.
  int LoginFrom(const std::string& forwardedFor) {
    httplib::Headers headers;
    if (!forwardedFor.empty()) headers.emplace("X-Forwarded-For", forwardedFor);
    const std::string mobile = "7612" + std::to_string(10000 + mNext++);
    const auto reply = mClient->Post("/v2/user", headers, "mobile=" + mobile, "application/x-www-form-urlencoded");
    return reply ? reply->status : 0;
  }
  int mNext = 0;
};
BRISKO_ON_BOTH_BACKENDS(LoginsByAddress);

TEST_P(LoginsByAddress, ManyPlayersBehindOneAddressAreNotLockedOut) {
  StartService([](ServiceSettings& s) { s.loginsPerAddressPerMinute = ServiceSettings{}.loginsPerAddressPerMinute; });
  for (int i = 0; i < 60; ++i) ASSERT_EQ(LoginFrom(""), 201) << "login " << i << " of one NAT address";
}

TEST_P(LoginsByAddress, TheLimitHoldsAtItsBoundaryForTheClientAProxyNames) {
  StartService([](ServiceSettings& s) { s.loginsPerAddressPerMinute = 5; });
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LoginFrom(""), 201);
  EXPECT_EQ(LoginFrom(""), 500) << "one over the limit";
  EXPECT_EQ(LoginFrom("198.51.100.1"), 500) << "an untrusted peer's header is not believed";

  // The restart begins the address counts anew: the five logins of the local peer above would
  // otherwise already exceed the limit of 2.
  StartService([](ServiceSettings& s) {
    s.loginsPerAddressPerMinute = 2;
    s.trustedProxies = {"127.0.0.1"};
  });
  EXPECT_EQ(LoginFrom("198.51.100.1"), 201);
  // The last entry of the list is the one counted, so this request and the ones before and after
  // it are charged to the same client, and the third exceeds 2.
  EXPECT_EQ(LoginFrom("6.6.6.6, 198.51.100.1"), 201) << "the hop the proxy added counts";
  EXPECT_EQ(LoginFrom("7.7.7.7, 198.51.100.1"), 500) << "a hop the client wrote does not make it another";
  EXPECT_EQ(LoginFrom("198.51.100.2"), 201) << "another client behind the same proxy";
  EXPECT_EQ(LoginFrom(""), 201) << "the proxy's own requests";
}

TEST_P(Accounts, TheLastPinMessageOfANumberHoldsThePinThatCounts) {
  // Three quick logins of each number, all at once.
  constexpr int kNumbers = 12;
  // The remainder makes requests 0, 12 and 24 the same number, so 36 requests are three for each
  // of 12 numbers, just what the limit per number lets through.
  const auto number = [](int i) { return "7613" + std::to_string(10000 + i % kNumbers); };
  const auto logins = AllAtOnce(mService->Port(), 3 * kNumbers, [&](httplib::Client& c, int i) {
    return c.Post("/v2/user", "mobile=" + number(i), "application/x-www-form-urlencoded");
  });
  EXPECT_EQ(std::count(logins.begin(), logins.end(), 201), 3 * kNumbers);
  for (int i = 0; i < kNumbers; ++i) {
    const auto pin = PostForm("/v2/user/login/" + number(i), {{"code", LastPin("94" + number(i))}});
    EXPECT_EQ(pin->status, 200) << number(i) << ": the newest message carries a replaced PIN";
  }
}

TEST_P(Accounts, DirectoryDecidesCorporateBlockedAndUnknownLines) {
  mService->database().Writes().RunAndWait([](Connection& c) {
    AccountStore::PutSubscriber(c, {"771111111", true, true, ""}, 0);
    AccountStore::PutSubscriber(c, {"772222222", true, false, "Kandy"}, 0);
  });
  EXPECT_EQ(PostForm("/v2/user", {{"mobile", "771111111"}})->status, 451);
  auto postpaid = PostForm("/v2/user", {{"mobile", "772222222"}});
  EXPECT_TRUE(ReadReply<FromJsonOBMobile>(postpaid->body).record->isPostpaid);

  const std::string token = LoginAs("773333333");
  auto balance = Get("/v2/reviev/drawpoints", token);
  ASSERT_EQ(balance->status, 200);
  EXPECT_EQ(ReadReply<FromJsonOBVexaPoints>(balance->body).record->drawpoints, 0);
  SetBlockedElsewhere("773333333", true);
  EXPECT_EQ(PostForm("/v2/user", {{"mobile", "773333333"}})->status, 403);
  // The block is made outside the service's own calls and may take a while to be noticed, so the
  // test keeps playing until the answer changes and then checks it.
  WaitUntil([&] { return Post("/v2/play", "", token)->status != 201; });
  EXPECT_EQ(Post("/v2/play", "", token)->status, 403);
  // The balance call answers a blocked player 401: the game shows that as "blocked".
  EXPECT_EQ(Get("/v2/reviev/drawpoints", token)->status, 401);

  // In production a number that the directory lacks is refused and gets no row, while 773333333
  // above was let in without having been entered first.
  StartService([](ServiceSettings& s) { s.production = true; });
  EXPECT_EQ(PostForm("/v2/user", {{"mobile", "774444444"}})->status, 400);
  EXPECT_EQ(Count("subscribers", "mobile = '774444444'"), 0);
}

TEST_P(Accounts, NicknamesFollowTheRuleAndAreUniqueIgnoringCase) {
  const std::string ann = LoginAs("771234567");
  const std::string bob = LoginAs("761234567");
  EXPECT_EQ(PostForm("/v2/user/name", {{"name", "Ann_77"}}, ann)->status, 202);
  EXPECT_EQ(PostForm("/v2/user/name", {{"name", "ann_77"}}, bob)->status, 403);
  EXPECT_EQ(PostForm("/v2/user/name", {{"name", "ANN_77"}}, ann)->status, 202) << "renaming to oneself";
  for (const char* bad : {"Ann", " Ann1", "12345", kSqlText}) {
    EXPECT_EQ(PostForm("/v2/user/name", {{"name", bad}}, bob)->status, 400) << bad;
  }
  EXPECT_EQ(Post("/v2/user/name", "name=Bobby&name=Bobby2", bob)->status, 400);
  // Until a nickname is set the user's name is the number, so this row shows that none of the
  // refused names was stored.
  EXPECT_EQ(Count("users", "name = '761234567'"), 1);
  EXPECT_EQ(Count("users", "name = 'ANN_77'"), 1);
}

TEST_P(Accounts, TokenCallsRefuseMissingForgedTruncatedExpiredAndUnknownTokens) {
  const std::string token = LoginAs("771234567");
  const Jwt jwt(mSettings.jwtSecret);
  const auto user = mService->accounts().FindUserByMobile("771234567");
  const std::int64_t now = NowMicros() / 1'000'000;
  std::string forged = token;
  // Swapping one character keeps the length of the token, so it is the check of its contents that
  // has to notice.
  forged[forged.size() - 3] = forged[forged.size() - 3] == 'A' ? 'B' : 'A';
  // Two of these are signed with the service's own secret: one names a generation the user has not
  // reached, the other a user that does not exist. The last one shows that the token is expected
  // bare, without the word Bearer in front.
  for (const std::string& bad :
       {std::string(), forged, token.substr(0, token.size() / 2), jwt.Sign(user->id, user->tokenGeneration + 1, now),
        jwt.Sign("nobody", 1, now), std::string("Bearer ") + token}) {
    auto reply = Post("/v2/play", "", bad);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 401) << bad;
  }
  EXPECT_EQ(Count("play_sessions"), 0);
  EXPECT_EQ(Post("/v2/play", "", token)->status, 201);
}

// Time does not end a token, a new PIN login does: the first token gets 401 once the second
// exists. A blocked player's token is still recognised, so that answer is 403.
TEST_P(Accounts, ATokenLastsUntilTheNextPinLogin) {
  const std::string first = LoginAs("771234567");
  const auto claims = Jwt(mSettings.jwtSecret).Verify(first, 4'102'444'800);  // in 2100
  ASSERT_TRUE(claims) << "no expiry";
  EXPECT_EQ(Post("/v2/play", "", first)->status, 201);
  const std::string second = LoginAs("771234567");
  EXPECT_EQ(Post("/v2/play", "", first)->status, 401) << "replaced by the new login";
  EXPECT_EQ(Post("/v2/play", "", second)->status, 201);
  SetBlockedElsewhere("771234567", true);
  EXPECT_TRUE(WaitUntil([&] { return Post("/v2/play", "", second)->status == 403; }));
}

TEST_P(Accounts, PinReplyNamesTheNumberAsTypedUntilANicknameIsSet) {
  // The game opens its nickname panel when `name` equals what was typed.
  for (const std::string typed : {"0761111111", "+94762222222", "741111111"}) {
    ASSERT_EQ(PostForm("/v2/user", {{"mobile", typed}})->status, 201) << typed;
    const std::string nine = typed.substr(typed.size() - 9);
    auto pin = PostForm("/v2/user/login/" + typed, {{"code", LastPin("94" + nine)}});
    ASSERT_EQ(pin->status, 200) << typed;
    const auto reply = ReadReply<FromJsonOBtoken>(pin->body);
    EXPECT_EQ(reply.record->name, typed);
    EXPECT_EQ(reply.record->mobile, typed);
  }
  PostForm("/v2/user", {{"mobile", "077 333 3333"}});
  auto spaced = PostForm("/v2/user/login/077%20333%203333", {{"code", LastPin("94773333333")}});
  ASSERT_EQ(spaced->status, 200);
  EXPECT_EQ(ReadReply<FromJsonOBtoken>(spaced->body).record->name, "077 333 3333");

  const std::string token = LoginAs("0761111111");
  ASSERT_EQ(PostForm("/v2/user/name", {{"name", "Ann_76"}}, token)->status, 202);
  PostForm("/v2/user", {{"mobile", "0761111111"}});
  const auto named =
      ReadReply<FromJsonOBtoken>(PostForm("/v2/user/login/0761111111", {{"code", LastPin("94761111111")}})->body);
  EXPECT_EQ(named.record->name, "Ann_76");
  EXPECT_EQ(named.record->mobile, "761111111");
}

// Many requests of one number at once, each on a connection of its own;
// the statuses.
std::vector<int> AllAtOnce(std::uint16_t port, const std::vector<std::pair<std::string, std::string>>& requests) {
  // Sized before the threads start, so each one writes its own element and the vector never moves;
  // joining them all before the return makes the statuses complete.
  std::vector<int> statuses(requests.size());
  std::vector<std::thread> senders;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    senders.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", port);
      auto reply = client.Post(requests[i].first, requests[i].second, "application/x-www-form-urlencoded");
      statuses[i] = reply ? reply->status : 0;
    });
  }
  for (auto& sender : senders) sender.join();
  return statuses;
}

TEST_P(Accounts, ParallelLoginsAndPinTriesStayWithinTheirLimits) {
  StartService([](ServiceSettings& s) { s.postgresWriters = 8; });
  const std::vector<std::pair<std::string, std::string>> logins(50, {"/v2/user", "mobile=771234567"});
  const auto loginStatuses = AllAtOnce(mService->Port(), logins);
  EXPECT_EQ(std::count(loginStatuses.begin(), loginStatuses.end(), 201), mSettings.loginsPerNumber);
  std::ifstream outbox(mSettings.smsOutbox);
  const auto sent = std::count(std::istreambuf_iterator<char>(outbox), {}, '\n');
  // A message whose PIN was replaced before it went out is not sent.
  EXPECT_GE(sent, 1);
  EXPECT_LE(sent, mSettings.loginsPerNumber) << "at most one SMS per login let through";

  for (int run = 0; run < 3; ++run) {
    const std::string mobile = "76123456" + std::to_string(run);
    ASSERT_EQ(PostForm("/v2/user", {{"mobile", mobile}})->status, 201);
    const std::string pin = LastPin("94" + mobile);
    const std::string wrong = pin == "000000" ? "111111" : "000000";
    std::vector<std::pair<std::string, std::string>> tries(12, {"/v2/user/login/" + mobile, "code=" + wrong});
    // The right PIN goes in at index 6 among 12 wrong ones, which makes 13 requests; its status is
    // read from the same index.
    tries.insert(tries.begin() + 6, {"/v2/user/login/" + mobile, "code=" + pin});
    const auto statuses = AllAtOnce(mService->Port(), tries);
    const bool accepted = statuses[6] == 200;
    const std::int64_t left =
        mService->database().Read()->QueryInt("SELECT tries_left FROM pins WHERE mobile = $1", {mobile}).value_or(-1);
    // The right PIN counts only while a try is left; tries never go below none.
    if (accepted) {
      // With three tries, at most two wrong ones can have come before the accepted PIN, so at
      // least 3 - 2 = 1 is left; wrong codes that arrive later find it spent and take nothing off.
      EXPECT_GE(left, 1) << "run " << run;
    } else {
      EXPECT_EQ(left, 0) << "run " << run;
    }
    // The 12 wrong codes get 401 in either case, and a right PIN that came too late adds the
    // thirteenth.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 401), accepted ? 12 : 13) << "run " << run;
  }
}

}  // namespace
}  // namespace brisko::testing
