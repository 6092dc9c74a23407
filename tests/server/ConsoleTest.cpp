/*
 * Tests the staff console over HTTP: staff log in, act on players, draws, claims, challenges and
 * cards, and the tests read the results back through the API, the database and the audit. The
 * fixture starts the service with its console on a loopback port and holds a client for it; a test
 * then adds staff, logs them in for a cookie and CSRF token, and passes that session to one shared
 * call helper. Players come from the game API helpers of the base fixture, so several tests check
 * that a console change reaches the game side. Staff must be added before they log in, and a test
 * that needs other settings restarts the console first.
 */
#include "ServiceFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "server/accounts/OperatorCalendar.h"
#include "server/console/StaffAccounts.h"
#include "server/storage/Clock.h"
#include "server/storage/DrawStore.h"
#include "server/storage/RouteCountStore.h"

namespace brisko::testing {
namespace {

using nlohmann::json;

// Shared by the staff that AddStaff makes, so Login needs just a name. It must have at least 10
// characters, or adding staff is refused.
constexpr const char* kPassword = "a long enough passphrase";

// A signed-in staff member: the session cookie and its CSRF token.
struct StaffSession {
  // Just the name=value pair, without attributes such as Path, so it can be sent back as it is in
  // a Cookie header.
  std::string cookie;
  // Comes from the JSON body of the login reply, not from a cookie, and goes back in the
  // X-CSRF-Token header.
  std::string csrf;
};

class Console : public ServiceTest {
 protected:
  // Without a service there is nothing to configure, so the console is left unstarted and mConsole
  // stays null.
  void SetUp() override {
    ServiceTest::SetUp();
    if (!mService) return;
    StartConsole();
  }

  // Starts the service anew with console settings. SetUp has already called it once, so a test
  // that calls it again replaces both the service and the client; sessions and ports taken before
  // that must not be reused.
  void StartConsole(const std::function<void(ServiceSettings&)>& adjust = {}) {
    mPages = mDir / "pages";
    std::filesystem::create_directories(mPages);
    std::ofstream(mPages / "index.html") << "<p>console</p>";
    StartService([&](ServiceSettings& s) {
      // Port 0 lets the system pick a free port. The real one is known only after the start, which
      // is why the client below is made after StartService, from ConsolePort().
      s.console.listen = "127.0.0.1:0";
      s.console.pages = mPages.string();
      s.console.passwordLimits = "interactive";
      // Runs last so that a test's own values win over the ones above. The default argument is an
      // empty function, which tests false and is skipped.
      if (adjust) adjust(s);
    });
    mConsole = std::make_unique<httplib::Client>("127.0.0.1", mService->ConsolePort());
    mConsole->set_read_timeout(15, 0);
  }

  // Writes the account straight to the service's database, so no admin has to be signed in first.
  // An empty problem means the account was added; a failed ASSERT leaves this helper, not the
  // calling test.
  void AddStaff(const std::string& name, const std::string& role) {
    StaffAccounts accounts(mService->database(), PasswordLimits::Interactive);
    ASSERT_EQ(accounts.Add(name, role, kPassword).problem, "");
  }

  httplib::Result LoginRequest(const std::string& name, const std::string& password) {
    return mConsole->Post("/admin/api/login", json{{"name", name}, {"password", password}}.dump(), "application/json");
  }

  // Logs in with kPassword and cuts the cookie at its first semicolon: "a=b; Path=/" becomes
  // "a=b". Each call is a new login, so it also counts towards the login limits.
  StaffSession Login(const std::string& name) {
    auto reply = LoginRequest(name, kPassword);
    EXPECT_EQ(reply->status, 200) << reply->body;
    const std::string setCookie = reply->get_header_value("Set-Cookie");
    return {setCookie.substr(0, setCookie.find(';')), json::parse(reply->body).at("csrf").get<std::string>()};
  }

  // Passing false for withCsrf leaves out the token, to show that the cookie alone does not permit
  // a change.
  httplib::Headers HeadersOf(const StaffSession& session, bool withCsrf = true) {
    httplib::Headers headers{{"Cookie", session.cookie}};
    if (withCsrf) headers.emplace("X-CSRF-Token", session.csrf);
    return headers;
  }

  // Sends one console request. Empty headers mean the session's cookie and token, so a caller that
  // passes its own must include the cookie as well. A GET drops the body, and a method other than
  // GET, PUT or DELETE goes out as a POST.
  httplib::Result Call(const std::string& method, const std::string& path, const StaffSession& session,
                       const json& body = json::object(), httplib::Headers headers = {}) {
    if (headers.empty()) headers = HeadersOf(session);
    if (method == "GET") return mConsole->Get(path.c_str(), headers);
    if (method == "PUT") return mConsole->Put(path.c_str(), headers, body.dump(), "application/json");
    if (method == "DELETE") return mConsole->Delete(path.c_str(), headers, body.dump(), "application/json");
    return mConsole->Post(path.c_str(), headers, body.dump(), "application/json");
  }

  // The audit rows, newest first, as an admin reads them.
  json AuditRows() {
    // Reads with a fresh viewer account, since that role may see the audit and the test's own
    // staff may not. The account is made directly in the database, whatever staff the test has
    // added.
    StaffAccounts(mService->database(), PasswordLimits::Interactive).Add("auditor", "viewer", kPassword);
    auto reply = Call("GET", "/admin/api/audit", Login("auditor"));
    return json::parse(reply->body).at("entries");
  }

  // A drawn draw in which the player's `held` numbers match three of
  // 1 to 6, and the player's claim of that prize begun ("claim-1") but
  // never paid, as a node stopped mid-claim leaves it.
  void CompletedClaim(const std::string& draw, const std::string& user, const std::vector<int>& held) {
    // Plays the whole life of a draw through the store: entry, numbers, close, finish, claim. The
    // order matters, as the claim is for a prize that exists only once the winning numbers are
    // set. RunAndWait returns after the work is done, so the caller can query the claim at once.
    mService->database().Writes().RunAndWait([&](Connection& c) {
      // Points and earned share $3, the count of held numbers: six held numbers give 6 for both.
      c.Run("INSERT INTO draw_entries (draw_id, user_id, points, earned, earned_day) VALUES ($1, $2, $3, $3, 'x')",
            {draw, user, std::int64_t(held.size())});
      for (int n : held) {
        c.Run("INSERT INTO draw_numbers (draw_id, user_id, number, earned_at) VALUES ($1, $2, $3, $4)",
              {draw, user, std::int64_t{n}, NowMicros()});
      }
      DrawStore::CloseDraw(c, draw);
      (void)DrawStore::FinishDraw(c, draw, {1, 2, 3, 4, 5, 6}, mSettings.draw.prizesByMatches, NowMicros());
      // The mobile and the claim id are fixed, so the caller must have logged in 771234512 as the
      // user, and tests refer to the claim as "claim-1".
      DrawStore::ClaimInput claim;
      claim.userId = user;
      claim.mobile = "771234512";
      claim.claimId = "claim-1";
      claim.autoPayoutLimit = mSettings.draw.autoPayoutLimit;
      claim.now = NowMicros();
      // ToPay says a payment should follow. None is made here, which leaves the claim in the state
      // that the console lists as "paying".
      ASSERT_EQ(DrawStore::BeginClaim(c, claim).status, DrawStore::ClaimStatus::ToPay);
    });
  }

  // Lies inside mDir, so a file put directly in mDir is outside the folder the console serves.
  std::filesystem::path mPages;
  // Talks to the console's own port; the game API is reached through the base fixture's helpers
  // instead.
  std::unique_ptr<httplib::Client> mConsole;
};
BRISKO_ON_BOTH_BACKENDS(Console);

// Runs one table of requests as each role and compares the answer with the roles listed for it. A
// role in the list must get past the rights check, and one not in it must get 403.
TEST_P(Console, EachRoleMayDoWhatItsRightsSayAndNoMore) {
  LoginAs("771234512");
  const std::string player = UserIdOf("771234512");
  // The account name equals the role, so the loop below can log in by role.
  for (const char* role : {"viewer", "support", "draw_manager", "admin"}) AddStaff(role, role);
  struct Case {
    std::string method, path;
    json body;
    std::set<std::string> allowed;
  };
  // Each row is a request that would succeed for an allowed role. A malformed one could be
  // answered 400 and hide what the rights check decided.
  const std::vector<Case> cases = {
      {"GET", "/admin/api/players?q=771234512", {}, {"viewer", "support", "draw_manager", "admin"}},
      {"GET", "/admin/api/players/" + player, {}, {"viewer", "support", "draw_manager", "admin"}},
      {"GET", "/admin/api/draws", {}, {"viewer", "support", "draw_manager", "admin"}},
      {"GET", "/admin/api/audit", {}, {"viewer", "admin"}},
      {"GET", "/admin/api/staff", {}, {"admin"}},
      {"POST", "/admin/api/players/" + player + "/unblock", json::object(), {"support", "admin"}},
      {"POST",
       "/admin/api/players/" + player + "/credit",
       {{"amount_cents", 100}, {"reason", "goodwill"}},
       {"support", "admin"}},
      {"POST", "/admin/api/staff", {{"name", "newcomer"}, {"role", "viewer"}, {"password", kPassword}}, {"admin"}},
      {"POST", "/admin/api/cards/batches", {{"count", 1}, {"lives", 1}}, {"admin"}},
      {"PUT", "/admin/api/rewards/budget", {{"budget_mb", 1000}}, {"admin"}},
      {"PUT",
       "/admin/api/challenges/2030-01-01",
       {{"goal", 10}, {"gifts", 1}, {"amount_mb", 5}},
       {"draw_manager", "admin"}},
      {"GET", "/admin/api/today?hours=1&days=1", {}, {"viewer", "support", "draw_manager", "admin"}},
  };
  for (const char* role : {"viewer", "support", "draw_manager", "admin"}) {
    // One login per role serves all the cases, so the refusals come from the role and not from a
    // missing session.
    const StaffSession session = Login(role);
    for (const Case& c : cases) {
      auto reply = Call(c.method, c.path, session, c.body);
      ASSERT_TRUE(reply) << c.path;
      if (c.allowed.count(role) != 0) {
        // A second role setting the same day's challenge is told it is taken.
        EXPECT_TRUE(reply->status < 300 || reply->status == 409)
            << role << " " << c.method << " " << c.path << ": " << reply->status << " " << reply->body;
      } else {
        EXPECT_EQ(reply->status, 403) << role << " " << c.method << " " << c.path;
      }
    }
    // Numbers are masked for roles that may not see them.
    auto found = json::parse(Call("GET", "/admin/api/players?q=0771234512", session)->body);
    // The query has a leading 0 that the stored number lacks, and must still find the one player.
    ASSERT_EQ(found["players"].size(), 1U) << role;
    // The mask keeps the first two and last two digits: 771234512 is shown as 77, five stars, 12.
    const bool seesNumbers = std::string(role) == "support" || std::string(role) == "admin";
    EXPECT_EQ(found["players"][0]["mobile"], seesNumbers ? "771234512" : "77*****12") << role;
  }
  // Opening a draw: draw managers and admins only (one draw at a time).
  EXPECT_EQ(Call("POST", "/admin/api/draws", Login("support"), {{"label", "Week 1"}})->status, 403);
  // This draw stays open for the next call. The admin then gets 409 and not 403, which shows the
  // admin has the right and is stopped by the open draw alone.
  EXPECT_EQ(Call("POST", "/admin/api/draws", Login("draw_manager"), {{"label", "Week 1"}})->status, 201);
  EXPECT_EQ(Call("POST", "/admin/api/draws", Login("admin"), {{"label", "Week 2"}})->status, 409);
}

// Covers the three forms a search may match: part of a nickname in either case, a whole number in
// several spellings, and a player who has no nickname.
TEST_P(Console, PlayersAreFoundByNumberOrByAPartOfTheirNickname) {
  LoginAs("771234512", "Runner_Ace");
  // Has an X where the other name has "_". If the search text were used as an SQL LIKE pattern,
  // "r_a" would match both names, because "_" there stands for one character of any kind.
  LoginAs("771234513", "RunnerXAce");
  LoginAs("761111111");
  AddStaff("vic", "viewer");
  const StaffSession vic = Login("vic");
  // Returns the names in the order of the reply, so the comparisons below check order as well as
  // content. The query is put in the URL as given, so special characters must already be
  // percent-encoded.
  const auto names = [&](const std::string& q) {
    std::vector<std::string> found;
    auto reply = Call("GET", "/admin/api/players?q=" + q, vic);
    EXPECT_EQ(reply->status, 200) << q << " " << reply->body;
    const json players = json::parse(reply->body)["players"];
    for (const json& p : players) found.push_back(p["name"]);
    return found;
  };
  EXPECT_EQ(names("runner"), (std::vector<std::string>{"RunnerXAce", "Runner_Ace"}));
  // "_" and "%" are letters of the name, not patterns.
  EXPECT_EQ(names("r_a"), (std::vector<std::string>{"Runner_Ace"}));
  // %25 decodes to a single "%", which neither nickname contains. Taken as a pattern it would
  // match everyone.
  EXPECT_EQ(names("%25"), (std::vector<std::string>{}));
  // %2B decodes to "+", so this is the number in international form. A bare "+" in a query string
  // could be read as a space.
  EXPECT_EQ(names("%2B94771234513"), (std::vector<std::string>{"RunnerXAce"}));
  // A player without a nickname is named by the number, masked as the number is.
  EXPECT_EQ(names("0761111111"), (std::vector<std::string>{"76*****11"}));
}

// Tries the same block four times, with one thing wrong in each of the first three, so that each
// refusal has a single cause.
TEST_P(Console, ChangesWithoutTheCsrfTokenOrFromAnotherOriginAreRefusedAndAudited) {
  LoginAs("771234512");
  const std::string player = UserIdOf("771234512");
  AddStaff("sam", "support");
  const StaffSession sam = Login("sam");
  const std::string block = "/admin/api/players/" + player + "/block";
  const json reason = {{"reason", "abuse"}};
  // The origin a browser would send for pages loaded from this console, port included.
  const std::string console = "http://127.0.0.1:" + std::to_string(mService->ConsolePort());

  EXPECT_EQ(Call("POST", block, sam, reason, HeadersOf(sam, false))->status, 403);
  // A token that is present but has the wrong value, so checking for the header alone would not
  // pass this.
  EXPECT_EQ(Call("POST", block, sam, reason, {{"Cookie", sam.cookie}, {"X-CSRF-Token", std::string(64, '0')}})->status,
            403);
  // Cookie and token are both right here, so only the foreign Origin can cause the refusal. The
  // other tests send no Origin at all and are accepted.
  EXPECT_EQ(Call("POST", block, sam, reason,
                 {{"Cookie", sam.cookie}, {"X-CSRF-Token", sam.csrf}, {"Origin", "http://evil.example"}})
                ->status,
            403);
  // Checked before the valid call, since afterwards the player is blocked either way.
  EXPECT_FALSE(mService->accounts().FindUser(player)->blocked);
  EXPECT_EQ(
      Call("POST", block, sam, reason, {{"Cookie", sam.cookie}, {"X-CSRF-Token", sam.csrf}, {"Origin", console}})->status,
      200);

  const json rows = AuditRows();
  int refused = 0;
  // Each comparison adds 0 or 1. The three refused attempts must each have left a row, giving 3.
  for (const json& row : rows) refused += row["outcome"] == "refused" && row["action"] == "player block";
  EXPECT_EQ(refused, 3);
  // Looks for the one accepted attempt. Its row must name who acted and on whom, with the state
  // before and after, so the change can be followed from the audit alone.
  const auto done = std::find_if(rows.begin(), rows.end(),
                                 [](const json& r) { return r["outcome"] == "done" && r["action"] == "player block"; });
  ASSERT_NE(done, rows.end());
  EXPECT_EQ((*done)["staff"], "sam");
  EXPECT_EQ((*done)["target"], player);
  EXPECT_EQ((*done)["before"]["blocked"], false);
  EXPECT_EQ((*done)["after"]["blocked"], true);
  EXPECT_EQ((*done)["after"]["reason"], "abuse");
}

// Follows a session from login to logout: the cookie's attributes, what the database keeps of it,
// and its end on the server.
TEST_P(Console, TheSessionCookieIsStrictAndOnlyItsHashIsStored) {
  AddStaff("ada", "admin");
  auto reply = LoginRequest("ada", kPassword);
  ASSERT_EQ(reply->status, 200);
  const std::string cookie = reply->get_header_value("Set-Cookie");
  for (const char* part : {"HttpOnly", "SameSite=Strict", "Path=/"}) EXPECT_NE(cookie.find(part), std::string::npos);
  // A browser does not send a Secure cookie back over plain HTTP, so setting it here would break
  // the login on such a setup.
  EXPECT_EQ(cookie.find("Secure"), std::string::npos) << "plain HTTP";
  // Takes the 64 characters after the first "=", which is the token itself without the attributes.
  const std::string token = cookie.substr(cookie.find('=') + 1, 64);
  EXPECT_EQ(Count("staff_sessions", "token_hash = '" + token + "'"), 0);
  // Shows that the session row does exist, so the count of 0 above means the token is not stored
  // as it is, and not that the table is empty.
  EXPECT_EQ(Count("staff_sessions"), 1);
  // Encoded Argon2id hashes start with this prefix, so the stored value is a hash and not the
  // passphrase.
  EXPECT_EQ(Count("staff", "password_hash LIKE '$argon2id$%'"), 1);

  // Behind a TLS proxy the cookie is Secure.
  auto tls = mConsole->Post("/admin/api/login", {{"X-Forwarded-Proto", "https"}},
                            json{{"name", "ada"}, {"password", kPassword}}.dump(), "application/json");
  EXPECT_NE(tls->get_header_value("Set-Cookie").find("; Secure"), std::string::npos);

  const StaffSession ada = Login("ada");
  auto me = json::parse(Call("GET", "/admin/api/me", ada)->body);
  EXPECT_EQ(me["name"], "ada");
  EXPECT_EQ(me["role"], "admin");
  // The token can be asked for again with the cookie, so a reloaded page can go on making changes
  // without a new login.
  EXPECT_EQ(me["csrf"], ada.csrf);
  EXPECT_EQ(Call("POST", "/admin/api/logout", ada)->status, 200);
  // The client still sends the old cookie. The 401 shows that logout ended the session on the
  // server and did not just clear it in the browser.
  EXPECT_EQ(Call("GET", "/admin/api/me", ada)->status, 401);
}

TEST_P(Console, AnIdleSessionEnds) {
  // Restarts the console with an idle limit of one second, so the test need not wait for the usual
  // one.
  StartConsole([](ServiceSettings& s) { s.console.idleSeconds = 1; });
  AddStaff("ada", "admin");
  const StaffSession ada = Login("ada");
  // Each call keeps it alive.
  for (int i = 0; i < 3; ++i) {
    // Each gap is 300 ms, well inside the one second allowed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Call("GET", "/admin/api/me", ada)->status, 200) << i;
  }
  // 1500 ms without a call is past the one second limit, so the next call must be refused.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  auto reply = Call("GET", "/admin/api/me", ada);
  EXPECT_EQ(reply->status, 401);
  EXPECT_NE(reply->body.find("error"), std::string::npos);
}

// Sets the name limit below the address limit so that each can be reached in turn. All calls come
// from one address, and the counts assume they fall within the same minute.
TEST_P(Console, LoginAttemptsAreLimitedPerNameAndPerAddress) {
  StartConsole([](ServiceSettings& s) {
    s.console.loginsPerNamePerMinute = 3;
    s.console.loginsPerAddressPerMinute = 6;
  });
  AddStaff("ada", "admin");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(LoginRequest("ada", "wrong password!")->status, 401) << i;
  // The fourth in the minute is refused, even with the right password.
  EXPECT_EQ(LoginRequest("ada", kPassword)->status, 429);
  // The refused attempt counted for the address too: two are left of its six.
  EXPECT_EQ(LoginRequest("bob", "wrong password!")->status, 401);
  // Neither bob nor cy has an account, yet both get the 401 of a wrong password. With ada's four
  // attempts they bring the address to its six, so dee is refused on a first try, by the address
  // limit alone.
  EXPECT_EQ(LoginRequest("cy", "wrong password!")->status, 401);
  EXPECT_EQ(LoginRequest("dee", "wrong password!")->status, 429);
}

// Lets two permitted staff run one draw at the same moment. The draw may be run once, so one must
// win and the other must be told why.
TEST_P(Console, OfTwoStaffRunningTheDrawAtOnceOneWins) {
  AddStaff("one", "draw_manager");
  AddStaff("two", "admin");
  const std::string draw = OpenDraw();
  const std::string token = LoginAs("771234512");
  ASSERT_EQ(EndRun(token, StartPlayAgo(token, 60), 600), 200);
  // The number may be recorded after the end-of-play reply, so the test waits for it. Running the
  // draw earlier could leave it without the entry checked below.
  ASSERT_TRUE(WaitUntil([&] { return Count("draw_numbers") == 1; })) << "the end of play earned no number";
  // Both log in before the race, so the two run requests are what overlaps.
  const std::vector<StaffSession> staff = {Login("one"), Login("two")};
  std::vector<std::string> bodies(2);
  // Each thread writes only to its own slot of bodies, indexed by i, so no lock is needed.
  const auto statuses = AllAtOnce(mService->ConsolePort(), 2, [&](httplib::Client& client, int i) {
    client.set_read_timeout(15, 0);
    auto reply = client.Post(("/admin/api/draws/" + draw + "/run").c_str(),
                             HeadersOf(staff[static_cast<std::size_t>(i)]), "{}", "application/json");
    if (reply) bodies[static_cast<std::size_t>(i)] = reply->body;
    return reply;
  });
  // A multiset ignores which of the two won but keeps duplicates: two answers of 200 would not
  // match.
  EXPECT_EQ(std::multiset<int>(statuses.begin(), statuses.end()), (std::multiset<int>{200, 409}));
  // The 409 marks the loser: statuses {200, 409} give index 1, and {409, 200} give 0.
  const std::size_t loser = statuses[0] == 409 ? 0 : 1;
  EXPECT_EQ(json::parse(bodies[loser])["error"], "the draw was already run");
  EXPECT_EQ(mService->draws().CurrentDraw()->state, "drawn");
  // And once it is drawn, a late run says the same.
  EXPECT_EQ(Call("POST", "/admin/api/draws/" + draw + "/run", staff[0])->status, 409);

  AddStaff("vic", "viewer");
  auto shown = Call("GET", "/admin/api/draws/" + draw, Login("vic"));
  ASSERT_EQ(shown->status, 200) << shown->body;
  const json detail = json::parse(shown->body);
  EXPECT_EQ(detail["draw"]["state"], "drawn");
  EXPECT_EQ(detail["draw"]["winning"].get<std::string>().empty(), false);
  ASSERT_EQ(detail["entries"].size(), 1U);
  EXPECT_EQ(detail["entries"][0]["mobile"], "77*****12");
  EXPECT_EQ(detail["entries"][0]["numbers"].size(), 1U);
  // Only the type is checked. The test does not choose the winning numbers, so it cannot know
  // whether this player won.
  EXPECT_TRUE(detail["winners"].is_array());
  EXPECT_EQ(Call("GET", "/admin/api/draws/nothing", Login("vic"))->status, 404);
}

// Starts from a claim whose payment never finished, as CompletedClaim leaves it, and has a draw
// manager complete it through the console.
TEST_P(Console, AClaimLeftPayingIsFinishedByAskingTheGatewayAgain) {
  LoginAs("771234512");
  const std::string user = UserIdOf("771234512");
  const std::string draw = OpenDraw();
  // Against the winning 1 to 6, the first three match and 38, 39 and 40 do not, so the prize is
  // the one for three matches.
  const std::vector<int> held = {1, 2, 3, 38, 39, 40};
  CompletedClaim(draw, user, held);
  AddStaff("vic", "viewer");
  AddStaff("dan", "draw_manager");
  auto listed = Call("GET", "/admin/api/claims?state=paying", Login("vic"));
  const json claims = json::parse(listed->body)["claims"];
  ASSERT_EQ(claims.size(), 1U) << listed->body;
  EXPECT_EQ(claims[0]["id"], "claim-1");
  EXPECT_EQ(claims[0]["mobile"], "77*****12");
  // prizesByMatches is indexed by the number of matches, hence [3].
  EXPECT_EQ(claims[0]["rupees"], mSettings.draw.prizesByMatches[3]);

  const StaffSession dan = Login("dan");
  auto finished = Call("POST", "/admin/api/claims/claim-1/finish", dan);
  ASSERT_EQ(finished->status, 200) << finished->body;
  EXPECT_EQ(json::parse(finished->body)["state"], "paid");
  EXPECT_EQ(Count("prize_claims", "id = 'claim-1' AND state = 'paid'"), 1);
  // Once paid, the claim is no longer there to finish, so asking again gives 404 and does not pay
  // twice.
  EXPECT_EQ(Call("POST", "/admin/api/claims/claim-1/finish", dan)->status, 404);
  // Without a state the list leaves out paid claims, so it is empty now.
  EXPECT_EQ(json::parse(Call("GET", "/admin/api/claims", dan)->body)["claims"].size(), 0U);
  // The claim is already paid, and dan got 404 for it. The viewer gets 403, so the role is checked
  // before the claim is looked up.
  EXPECT_EQ(Call("POST", "/admin/api/claims/claim-1/finish", Login("vic"))->status, 403);
}

// Uses one player token throughout, so the change from 201 to 403 and back can come only from the
// block and unblock.
TEST_P(Console, ABlockedPlayersNextGameCallIsRefused) {
  const std::string token = LoginAs("771234512");
  ASSERT_EQ(Post("/v2/play", "", token)->status, 201);
  AddStaff("sam", "support");
  const StaffSession sam = Login("sam");
  const std::string player = UserIdOf("771234512");
  auto blocked = Call("POST", "/admin/api/players/" + player + "/block", sam, {{"reason", "cheating"}});
  ASSERT_EQ(blocked->status, 200) << blocked->body;
  EXPECT_EQ(json::parse(blocked->body)["blocked"], true);
  // This node's index takes the block at once: no wait for its change poll.
  EXPECT_EQ(Post("/v2/play", "", token)->status, 403);
  ASSERT_EQ(Call("POST", "/admin/api/players/" + player + "/unblock", sam)->status, 200);
  // The old token works again, so a block does not end the player's login.
  EXPECT_EQ(Post("/v2/play", "", token)->status, 201);
}

// Sends invalid requests as an admin with a valid token, so neither rights nor CSRF can be what
// refuses them. Afterwards the stored data must look as it did before.
TEST_P(Console, BadInputIsRefusedFieldByFieldAndChangesNothing) {
  LoginAs("771234512");
  const std::string player = UserIdOf("771234512");
  AddStaff("ada", "admin");
  const StaffSession ada = Login("ada");
  const std::string p = "/admin/api/players/" + player;
  // The says field is a piece of text that the reply's error must contain, so a request refused
  // for some other reason fails the test.
  struct Case {
    std::string method, path;
    json body;
    int status;
    std::string says;
  };
  // Many values sit just past a limit: 201 characters where 200 are allowed, a label of 41 where
  // 40 are, and a goal of 2147483648, one more than a signed 32-bit integer holds. Others have the
  // wrong type, such as "100" in quotes, or name a date that does not exist, such as 30 February.
  const std::vector<Case> cases = {
      {"POST", p + "/block", json::object(), 400, "reason"},
      {"POST", p + "/block", {{"reason", ""}}, 400, "reason"},
      {"POST", p + "/block", {{"reason", "bad\x1b[2J"}}, 400, "control characters"},
      {"POST", p + "/block", {{"reason", std::string(201, 'r')}}, 400, "at most 200"},
      {"POST", p + "/credit", {{"amount_cents", 0}, {"reason", "x"}}, 400, "amount_cents"},
      {"POST", p + "/credit", {{"amount_cents", 100000001}, {"reason", "x"}}, 400, "amount_cents"},
      {"POST", p + "/credit", {{"amount_cents", "100"}, {"reason", "x"}}, 400, "amount_cents"},
      {"POST", p + "/credit", {{"amount_cents", 100}}, 400, "reason"},
      {"POST", "/admin/api/players/nobody/block", {{"reason", "x"}}, 404, "no player"},
      {"GET", "/admin/api/players?q=", {}, 400, "q must"},
      {"GET", "/admin/api/audit?limit=0", {}, 400, "limit"},
      {"POST", "/admin/api/draws", {{"label", "Week\n1"}}, 400, "control characters"},
      {"POST", "/admin/api/draws", {{"label", "Week|1"}}, 400, "\"|\""},
      {"POST", "/admin/api/draws", {{"label", std::string(41, 'w')}}, 400, "at most 40"},
      {"POST", "/admin/api/staff", {{"name", "Bad Name"}, {"role", "viewer"}, {"password", kPassword}}, 400, "a-z"},
      {"POST", "/admin/api/staff", {{"name", "eve"}, {"role", "root"}, {"password", kPassword}}, 400, "role"},
      {"POST", "/admin/api/staff", {{"name", "eve"}, {"role", "viewer"}, {"password", "short"}}, 400, "10"},
      {"POST", "/admin/api/staff", {{"name", "ada"}, {"role", "viewer"}, {"password", kPassword}}, 400, "already"},
      {"DELETE", "/admin/api/staff/ada", json::object(), 409, "yourself"},
      {"GET", "/admin/api/nothing", {}, 404, "no such"},
      {"POST", "/admin/api/cards/batches", {{"count", 0}, {"lives", 1}}, 400, "count"},
      {"POST", "/admin/api/cards/batches", {{"count", 100001}, {"lives", 1}}, 400, "count"},
      {"POST", "/admin/api/cards/batches", {{"count", 1}, {"lives", 1001}}, 400, "lives"},
      {"PUT", "/admin/api/rewards/budget", {{"budget_mb", -1}}, 400, "budget_mb"},
      {"PUT", "/admin/api/rewards/budget", {{"budget_mb", 1}, {"day", "2027-02-30"}}, 400, "day"},
      {"PUT", "/admin/api/challenges/2030-13-01", {{"goal", 1}, {"gifts", 1}, {"amount_mb", 1}}, 400, "date"},
      {"PUT",
       "/admin/api/challenges/2030-01-01",
       {{"type", "swim"}, {"goal", 1}, {"gifts", 1}, {"amount_mb", 1}},
       400,
       "type"},
      {"PUT", "/admin/api/challenges/2030-01-01", {{"goal", 2147483648LL}, {"gifts", 1}, {"amount_mb", 1}}, 400, "goal"},
      {"PUT", "/admin/api/challenges/2030-01-01", {{"goal", 1}, {"gifts", -1}, {"amount_mb", 1}}, 400, "gifts"},
      {"GET", "/admin/api/challenges?from=yesterday", {}, 400, "from"},
      {"GET", "/admin/api/claims?state=lost", {}, 400, "state"},
      {"GET", "/admin/api/today?hours=0", {}, 400, "hours"},
      {"GET", "/admin/api/today?days=367", {}, 400, "days"},
  };
  for (const Case& c : cases) {
    auto reply = Call(c.method, c.path, ada, c.body);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, c.status) << c.method << " " << c.path << " " << c.body.dump();
    // A reply without an error field yields an empty string, which contains none of the expected
    // texts, so it fails here and does not throw.
    EXPECT_NE(json::parse(reply->body).value("error", "").find(c.says), std::string::npos) << reply->body;
  }
  // Sent with the client directly, because Call serialises a json value and so cannot produce
  // broken JSON.
  auto notJson = mConsole->Post((p + "/block").c_str(), HeadersOf(ada), "{reason", "application/json");
  EXPECT_EQ(notJson->status, 400);
  EXPECT_FALSE(mService->accounts().FindUser(player)->blocked);
  EXPECT_FALSE(mService->draws().CurrentDraw());
  // The one row is ada, so none of the refused staff requests added an account.
  EXPECT_EQ(Count("staff"), 1);
  EXPECT_EQ(Count("scratch_cards"), 0);
  EXPECT_EQ(Count("challenges"), 0);
  // A day's challenge is set once.
  const json challenge = {{"goal", 800}, {"gifts", 2}, {"amount_mb", 50}};
  // The same day as in several refused cases above. A 201 shows that none of them had set it.
  EXPECT_EQ(Call("PUT", "/admin/api/challenges/2030-01-01", ada, challenge)->status, 201);
  // The body has no "replace" field, so an existing challenge is kept and the request is a
  // conflict.
  EXPECT_EQ(Call("PUT", "/admin/api/challenges/2030-01-01", ada, challenge)->status, 409);
}

// Sets a challenge for yesterday, today and tomorrow, then tries to replace each. A day that has
// begun keeps its challenge; a later one can be changed.
TEST_P(Console, OnlyAComingDaysChallengeIsChangedAndTheChangeIsAudited) {
  AddStaff("ada", "draw_manager");
  const StaffSession ada = Login("ada");
  // Built with the service's own time zone, so the test and the service agree on where one day
  // ends and the next begins.
  const OperatorCalendar calendar(mSettings.timeZone);
  const std::int64_t now = NowMicros();
  // The second argument counts days back, so 1 gives yesterday.
  const std::string yesterday = calendar.Day(now, 1), today = calendar.Day(now);
  // Adds one day in microseconds: 86400 seconds times 1000000.
  const std::string tomorrow = calendar.Day(now + std::int64_t{86400} * 1000000);
  const json first = {{"goal", 800}, {"gifts", 2}, {"amount_mb", 50}};
  for (const std::string& day : {yesterday, today, tomorrow}) {
    ASSERT_EQ(Call("PUT", "/admin/api/challenges/" + day, ada, first)->status, 201) << day;
  }
  // Kept to show later that replacing changes the stored challenge and does not create a second
  // one.
  const std::string tomorrowId = mService->challenges().ChallengeForDay(tomorrow)->id;
  // Sets one of the two gifts as gone, straight in the database. Without this a replacement that
  // failed to reset the remaining gifts would be harder to tell from one that did.
  mService->database().Writes().RunAndWait(
      [&](Connection& c) { c.Run("UPDATE challenges SET gifts_left = 1 WHERE day = $1", {tomorrow}); });

  // A valid change of every field. The "replace" flag is what sets it apart from a first setting,
  // which would be refused for a day already taken.
  const json second = {{"type", "coins"}, {"goal", 120}, {"gifts", 5}, {"amount_mb", 10}, {"replace", true}};
  struct Case {
    std::string day;
    json body;
    int status;
    std::string says;
  };
  // The first two are valid apart from the day. The last two are for a day that may be changed,
  // but have a "replace" that is not a boolean and an unknown type.
  const Case cases[] = {
      {yesterday, second, 409, "only a coming day"},
      {today, second, 409, "only a coming day"},
      {tomorrow, {{"goal", 1}, {"gifts", 1}, {"amount_mb", 1}, {"replace", "yes"}}, 400, "replace"},
      {tomorrow, {{"type", "swim"}, {"goal", 1}, {"gifts", 1}, {"amount_mb", 1}, {"replace", true}}, 400, "type"},
  };
  for (const Case& c : cases) {
    auto reply = Call("PUT", "/admin/api/challenges/" + c.day, ada, c.body);
    EXPECT_EQ(reply->status, c.status) << c.day << " " << c.body.dump();
    EXPECT_NE(json::parse(reply->body).value("error", "").find(c.says), std::string::npos) << reply->body;
  }
  // The refused replacement asked for a goal of 120, so 800 shows that today's challenge was left
  // alone.
  EXPECT_EQ(mService->challenges().ChallengeForDay(today)->goal, 800);

  auto changed = Call("PUT", "/admin/api/challenges/" + tomorrow, ada, second);
  ASSERT_EQ(changed->status, 200) << changed->body;
  const auto stored = mService->challenges().ChallengeForDay(tomorrow);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->id, tomorrowId);
  EXPECT_EQ(stored->type, "coins");
  EXPECT_EQ(stored->goal, 120);
  EXPECT_EQ(stored->giftsLeft, 5) << "the new offer is whole";

  const json audit = AuditRows();
  // Rows come newest first, so this finds the replacement and not one of the three first settings.
  const auto change =
      std::find_if(audit.begin(), audit.end(), [](const json& a) { return a["action"] == "challenge set"; });
  ASSERT_NE(change, audit.end());
  const json& row = *change;
  EXPECT_EQ(row["target"], tomorrow);
  EXPECT_EQ(row["before"]["goal"], 800);
  // 1 is the value written directly to the database above, so the audit's "before" comes from the
  // stored row and not from the original request, which said 2.
  EXPECT_EQ(row["before"]["gifts_left"], 1);
  EXPECT_EQ(row["after"]["goal"], 120);
  EXPECT_EQ(row["outcome"], "done") << row.dump();
}

// The reply that creates a batch is the one place where the PINs appear. Each PIN is then searched
// for in the batch list, the audit and the card table.
TEST_P(Console, CardPinsAreShownOnceAndNeverKept) {
  AddStaff("ada", "admin");
  const StaffSession ada = Login("ada");
  auto made = Call("POST", "/admin/api/cards/batches", ada, {{"count", 3}, {"lives", 2}});
  ASSERT_EQ(made->status, 201) << made->body;
  const json batch = json::parse(made->body);
  ASSERT_EQ(batch["cards"].size(), 3U);
  // Keeps browsers and proxies from storing the reply, which holds the PINs in plain text.
  EXPECT_EQ(made->get_header_value("Cache-Control"), "no-store");

  auto listed = Call("GET", "/admin/api/cards/batches", ada);
  const json batches = json::parse(listed->body)["batches"];
  ASSERT_EQ(batches.size(), 1U);
  EXPECT_EQ(batches[0]["batch"], batch["batch"]);
  EXPECT_EQ(batches[0]["cards"], 3);
  EXPECT_EQ(batches[0]["unused"], 3);
  // Read after the batch was made, so the row for its creation is among those searched.
  const std::string audit = AuditRows().dump();
  for (const json& card : batch["cards"]) {
    const std::string pin = card["pin"];
    EXPECT_EQ(pin.size(), static_cast<std::size_t>(mSettings.wallet.cardPinLength));
    EXPECT_EQ(listed->body.find(pin), std::string::npos);
    EXPECT_EQ(audit.find(pin), std::string::npos);
    // Looks for the plain PIN in both columns, as a PIN could also be given away by being used as
    // the serial.
    EXPECT_EQ(Count("scratch_cards", "pin_hash = '" + pin + "' OR serial = '" + pin + "'"), 0);
  }
  // The three rows exist, so the zero counts above are not due to an empty table.
  EXPECT_EQ(Count("scratch_cards", "batch_id = '" + batch["batch"].get<std::string>() + "'"), 3);
}

// Makes two plays and one refused call, then reads them back in two ways: as plays in the hourly
// and daily series, and as answers and errors of the route.
TEST_P(Console, TheDaysSeriesCountPlayAndTheRoutesErrors) {
  const std::string token = LoginAs("771234512");
  ASSERT_EQ(Post("/v2/play", "", token)->status, 201);
  ASSERT_EQ(Post("/v2/play", "", token)->status, 201);
  ASSERT_EQ(Post("/v2/play", "", "Bearer nonsense")->status, 401);
  AddStaff("vic", "viewer");
  auto reply = Call("GET", "/admin/api/today?hours=3&days=2", Login("vic"));
  ASSERT_EQ(reply->status, 200) << reply->body;
  const json today = json::parse(reply->body);
  ASSERT_EQ(today["hourly"].size(), 3U);
  ASSERT_EQ(today["daily"].size(), 2U);
  for (const char* series : {"hourly", "daily"}) {
    // Series run from oldest to newest, so the last entry is the current hour or day. Both plays
    // are by one new player, which gives 2 plays but 1 player.
    const json& now = today[series].back();
    EXPECT_EQ(now["plays"], 2) << series;
    EXPECT_EQ(now["players"], 1) << series;
    EXPECT_EQ(now["new_players"], 1) << series;
    EXPECT_EQ(today[series].front()["plays"], 0) << series;
  }
  EXPECT_EQ(today["daily"].back()["day"], OperatorCalendar(mSettings.timeZone).Day(NowMicros()));
  bool counted = false;
  for (const json& route : today["routes"]) {
    // Two answers of 201 and one of 401 make 3 answers with 1 client error. If the route is
    // missing from the list, counted stays false and the test fails.
    if (route["route"] == "/v2/play") counted = route["answers"] == 3 && route["client_errors"] == 1;
  }
  EXPECT_TRUE(counted) << today["routes"].dump();
  EXPECT_EQ(today["health"]["database"], "ok");
}

// Mixes counts written for an earlier hour with live ones from this hour, to check that they are
// added per hour, ranked by errors and cut to five routes.
TEST_P(Console, ErrorsByRouteAreKeptPerHourAddedUpAndTheTopFiveCharted) {
  constexpr std::int64_t kHour = 3600LL * 1'000'000;
  // The counts land in the hour of the flush: start clear of an hour's end.
  constexpr std::int64_t kMargin = 5'000'000;
  // In the last five seconds of an hour it sleeps past the end: with 2 seconds left it waits 2
  // seconds and 1 ms. Otherwise the flushes could fall in a different hour from the one computed
  // below.
  if (NowMicros() % kHour > kHour - kMargin) {
    std::this_thread::sleep_for(std::chrono::microseconds(kHour - NowMicros() % kHour + 1000));
  }
  const std::int64_t now = NowMicros();
  // Rounds down to the start of the hour, the form in which counts are stored.
  const std::int64_t thisHour = now - now % kHour;
  // Two hours ago, as another node (or this one before a restart) wrote it:
  // six routes with errors (one with fewest, to fall off) and one without.
  std::vector<RouteCount> earlier;
  // Gives /r0 to /r5 10, 9, 8, 7, 6 and 5 client errors. /v2/play will have 7 in all, 5 from the
  // row below and 2 from this hour, so it ranks above /r4 and /r5.
  for (int i = 0; i < 6; ++i) earlier.push_back({thisHour - 2 * kHour, "GET", "/r" + std::to_string(i), 9, 10 - i, 0});
  earlier.push_back({thisHour - 2 * kHour, "GET", "/calm", 50, 0, 0});
  earlier.push_back({thisHour - 2 * kHour, "POST", "/v2/play", 5, 4, 1});
  mService->database().Writes().RunAndWait([&](Connection& c) { RouteCountStore::Add(c, earlier); });

  const std::string token = LoginAs("771234512");
  ASSERT_EQ(Post("/v2/play", "", token)->status, 201);
  ASSERT_EQ(Post("/v2/play", "", "Bearer nonsense")->status, 401);
  mService->routeCounts().Flush(NowMicros());
  mService->routeCounts().Flush(NowMicros());  // nothing new: nothing added twice
  ASSERT_EQ(Post("/v2/play", "", "Bearer nonsense")->status, 401);
  // The third flush adds one more error to the row of the same hour, so it must add to the stored
  // count and not overwrite it: 1 and 1 make 2.
  mService->routeCounts().Flush(NowMicros());

  AddStaff("vic", "viewer");
  auto reply = Call("GET", "/admin/api/today?hours=3", Login("vic"));
  ASSERT_EQ(reply->status, 200) << reply->body;
  const json routes = json::parse(reply->body)["route_errors"];
  ASSERT_EQ(routes.size(), 5U) << routes.dump();
  EXPECT_EQ(routes[0]["route"], "/r0") << "most errors first";
  std::map<std::string, json> byRoute;
  for (const json& r : routes) byRoute[r["route"].get<std::string>()] = r;
  EXPECT_FALSE(byRoute.count("/calm")) << "a route without errors is not charted";
  EXPECT_FALSE(byRoute.count("/r5")) << "the sixth is left out";
  // An ASSERT, because operator[] on the map below would otherwise insert an empty value for a
  // missing route.
  ASSERT_TRUE(byRoute.count("/v2/play"));
  // One value per hour, oldest first: 4 from the row written for two hours ago, 0 for the hour
  // between, and 2 for the refused calls of this hour. The successful play adds nothing.
  EXPECT_EQ(byRoute["/v2/play"]["client_errors"], json({4, 0, 2}));
  EXPECT_EQ(byRoute["/v2/play"]["server_errors"], json({1, 0, 0}));
}

// Puts a file next to the pages folder and tries to reach it by dot segments, by encoded dots and
// through a symbolic link.
TEST_P(Console, ThePagesAreServedFromTheirFolderAndNothingOutsideIt) {
  std::ofstream(mDir / "secret.txt") << "outside";
  // The link itself lies inside the folder, so checking the requested path alone would let it
  // through; its target has to be checked.
  std::filesystem::create_symlink(mDir / "secret.txt", mPages / "link.txt");
  std::filesystem::create_directories(mPages / "js");
  std::ofstream(mPages / "js" / "app.js") << "let x = 1;";
  // A request for the root is answered with index.html.
  auto index = mConsole->Get("/");
  EXPECT_EQ(index->status, 200);
  EXPECT_EQ(index->body, "<p>console</p>");
  auto script = mConsole->Get("/js/app.js");
  EXPECT_EQ(script->status, 200);
  EXPECT_EQ(script->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
  for (const char* path :
       {"/../secret.txt", "/js/../../secret.txt", "/%2e%2e/secret.txt", "/link.txt", "/.hidden", "/missing.html"}) {
    auto reply = mConsole->Get(path);
    ASSERT_TRUE(reply) << path;
    // A path that leads outside gets the same 404 as a missing page, so the answer does not tell
    // whether the file exists.
    EXPECT_EQ(reply->status, 404) << path;
    EXPECT_EQ(reply->body.find("outside"), std::string::npos) << path;
  }
}

// Manages staff with the command-line tool while the service runs, and checks over HTTP that each
// change takes effect there.
TEST_P(Console, StaffAreManagedWithTheAdminCommands) {
  // The command reads the password from standard input. The later login uses kPassword without the
  // newline, so the newline must not become part of the password.
  std::ofstream(mDir / "password") << kPassword << "\n";
  EXPECT_EQ(Admin("staff add ada --role admin < password").first, 0);
  // Admin returns the exit status and the output; on a refusal the output must name the field at
  // fault.
  const auto [refused, why] = Admin("staff add bob --role root < password");
  EXPECT_EQ(refused, 1);
  EXPECT_NE(why.find("role"), std::string::npos);
  std::ofstream(mDir / "short") << "short\n";
  EXPECT_EQ(Admin("staff add bob --role viewer < short").first, 1);
  EXPECT_EQ(Admin("staff role ada viewer").first, 0);
  EXPECT_EQ(Admin("staff role nobody viewer").first, 1);
  EXPECT_NE(Admin("staff list").second.find("ada  viewer"), std::string::npos);
  // A moderate hash made by the command logs in on an interactive service.
  const StaffSession ada = Login("ada");
  // The account was added as admin and then changed, so "viewer" shows that the role command took
  // effect.
  EXPECT_EQ(json::parse(Call("GET", "/admin/api/me", ada)->body)["role"], "viewer");
  std::ofstream(mDir / "newpassword") << "another long passphrase\n";
  EXPECT_EQ(Admin("staff passwd ada < newpassword").first, 0);
  EXPECT_EQ(Call("GET", "/admin/api/me", ada)->status, 401) << "a new password ends the sessions";
  EXPECT_EQ(LoginRequest("ada", "another long passphrase")->status, 200);
  EXPECT_EQ(Admin("staff remove ada").first, 0);
  // The password is the current one, so the refusal comes from the removal.
  EXPECT_EQ(LoginRequest("ada", "another long passphrase")->status, 401);
  // A removed account stays in the list, marked as removed.
  EXPECT_NE(Admin("staff list").second.find("removed"), std::string::npos);
}

}  // namespace
}  // namespace brisko::testing
