/*
 * Checks that work the service has answered outlives a kill, and that the operator's commands act
 * on the same database as the service. The fixture gives a test its own folder and database on
 * SQLite or PostgreSQL. Commands come back as an exit code and their output, and direct queries
 * then confirm what was stored. In these tests 0 means done, 1 refused, 2 an unknown command or a
 * count or budget out of range, and 3 a failure part way. Steps within a test build on each other,
 * so a command's expected code can depend on those before it.
 */
#include "ServiceFixture.h"
#include "ServiceProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "server/accounts/OperatorCalendar.h"
#include "server/draw/DrawNumbers.h"
#include "server/storage/Clock.h"
#include "server/storage/Database.h"
#include "server/storage/PlayStore.h"

namespace brisko::testing {
namespace {

// Scans the whole file and keeps the last match, so after several logins the newest PIN wins. A
// file that is missing or holds no PIN gives an empty string.
std::string PinFromOutbox(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line, pin;
  std::smatch match;
  while (std::getline(in, line)) {
    if (std::regex_search(line, match, std::regex("PIN is ([0-9]{6})"))) pin = match[1];
  }
  return pin;
}

class Durability : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once, leaving mDir empty and mDatabase null; TearDown has to
    // cope with both.
    if (GetParam() == Backend::Postgres && !PostgresAvailable()) GTEST_SKIP() << "BRISKO_TEST_PG is not set";
    mDir = MakeTempDir();
    mDatabase = std::make_unique<TestDatabase>(GetParam(), mDir);
  }
  void TearDown() override {
    // The database is let go before the folder it was given is deleted.
    mDatabase.reset();
    // After a skipped SetUp the path is empty and there is nothing to remove.
    if (!mDir.empty()) std::filesystem::remove_all(mDir);
  }

  // Gives the exit code first and the printed text second. Both are needed, since several
  // different refusals share exit code 1.
  std::pair<int, std::string> Admin(const std::string& args) { return RunAdmin(mDir, mDatabase->Url(), args); }

  std::filesystem::path mDir;
  std::unique_ptr<TestDatabase> mDatabase;
};
BRISKO_ON_BOTH_BACKENDS(Durability);

// Eight players end plays over and over while the service is killed. An end answered with 200 is a
// promise, so after the restart its session must be stored as ended with the same score. Requests
// that got no answer promise nothing and are not checked.
TEST_P(Durability, EveryAnsweredEndSurvivesKillNine) {
  auto service = std::make_unique<ServiceProcess>(mDir, mDatabase->Url());
  httplib::Client client("127.0.0.1", service->port);
  ASSERT_EQ(client.Post("/v2/user", "mobile=771234567", "application/x-www-form-urlencoded")->status, 201);
  auto pin = client.Post("/v2/user/login/771234567", "code=" + PinFromOutbox(mDir / "data/sms-outbox.jsonl"),
                         "application/x-www-form-urlencoded");
  ASSERT_EQ(pin->status, 200);
  const std::string token = ReadReply<FromJsonOBtoken>(pin->body).record->token;
  const SigningTexts& salts = TestSettings(mDir, "").signing;

  // Guards answered and playing, which the players change and the main thread waits on. The failed
  // flag is atomic because the loop condition reads it without the lock.
  std::mutex mutex;
  std::condition_variable progress;
  std::vector<std::pair<std::string, int>> answered;
  int playing = 8;
  std::atomic<bool> failed{false};
  std::vector<std::thread> players;
  for (int t = 0; t < 8; ++t) {
    players.emplace_back([&, t] {
      // Called once by a player on its way out, and without the mutex held, since it takes the
      // mutex itself. Counting down to zero lets the main thread stop waiting when no player is
      // left to make progress.
      const auto leave = [&] {
        std::lock_guard lock(mutex);
        --playing;
        progress.notify_all();
      };
      httplib::Client c("127.0.0.1", service->port);
      c.set_keep_alive(true);
      const httplib::Headers auth{{"Authorization", token}};
      for (int i = 0; !failed; ++i) {
        auto start = c.Post("/v2/play", auth, "", "application/x-www-form-urlencoded");
        // A missing reply or a refused start ends this player quietly: once the service is killed,
        // that is what is expected.
        if (!start || start->status != 201) return leave();
        const std::string session = ReadReply<FromJsonOBStart>(start->body).record->play_session;
        // Spreads the scores over 0 to 49 so that a mixed-up session would likely show. Player 3
        // in its round 30 sends (21 + 30) % 50 = 1.
        const int score = (t * 7 + i) % 50;
        auto end = c.Post(("/v2/play/end/" + session).c_str(), auth,
                          "score=" + std::to_string(score) + "&hash=" + EndOfPlayHash(salts, session, score),
                          "application/x-www-form-urlencoded");
        // No reply means the connection was cut, so it is unknown whether the end was stored and
        // it is left out of the list.
        if (!end) return leave();
        // A reply other than 200 is different: the service was up and refused a valid end. The
        // flag stops the other players too and fails the test.
        if (end->status != 200) {
          failed = true;
          return leave();
        }
        std::lock_guard lock(mutex);
        // Recorded after the 200 has arrived, so the list holds nothing the service had not
        // already confirmed.
        answered.emplace_back(session, score);
        progress.notify_all();
      }
      leave();
    });
  }
  // The kill comes once enough ends were answered, with the players still
  // sending: some of their requests are cut off mid-way.
  constexpr std::size_t kAnsweredBeforeKill = 40;
  {
    std::unique_lock lock(mutex);
    // Bounded, so a service that stops answering is killed and reported below rather than waited on.
    progress.wait_for(lock, std::chrono::seconds(60),
                      [&] { return answered.size() >= kAnsweredBeforeKill || playing == 0; });
  }
  // Signal hands back the process's wait status, which tells a death by signal from an ordinary
  // exit.
  const int status = service->Signal(SIGKILL);
  // Joined before the assertions below: a failing ASSERT returns from the test, and destroying a
  // thread that is still joinable would end the whole program. After the joins answered can also
  // be read without the lock.
  for (auto& player : players) player.join();
  EXPECT_TRUE(WIFSIGNALED(status));
  ASSERT_FALSE(failed);
  ASSERT_GE(answered.size(), kAnsweredBeforeKill) << "the players stopped, or were not answered, before the kill";

  // Same folder and same database, so whatever the killed process left behind is what this one has
  // to start from.
  service = std::make_unique<ServiceProcess>(mDir, mDatabase->Url());
  auto db = Database::Open(mDatabase->Url());
  PlayStore play(*db);
  // The list may be longer than 40, because players went on being answered between the wake-up and
  // the kill.
  for (const auto& [session, score] : answered) {
    const auto stored = play.FindPlaySession(session);
    ASSERT_TRUE(stored && stored->ended) << session;
    EXPECT_EQ(stored->score, score);
  }
  httplib::Client after("127.0.0.1", service->port);
  EXPECT_EQ(after.Get("/v2/play/leaderboard", {{"Authorization", token}})->status, 200);
  const int stopped = service->Signal(SIGTERM);
  EXPECT_TRUE(WIFEXITED(stopped) && WEXITSTATUS(stopped) == 0) << "SIGTERM stops the service cleanly";
}

// Walks through the challenge, subscriber and user commands in one database. The order matters: a
// day is refused as taken because an earlier command filled it, and a subscriber is found because
// it was added before.
TEST_P(Durability, AdminCommandsWorkOnTheSameDatabase) {
  if (GetParam() == Backend::Sqlite) {
    // A missing file is a mistyped --db, unless a new database is asked for.
    const std::filesystem::path file = mDatabase->Url().substr(std::string_view("sqlite:").size());
    auto [refused, why] = Admin("challenge list");
    EXPECT_EQ(refused, 1);
    EXPECT_NE(why.find("no database at " + file.string() + "; give --create-db"), std::string::npos) << why;
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing made";
    EXPECT_EQ(Admin("challenge list --create-db").first, 0);
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  auto [added, addOutput] = Admin("challenge add --date 2030-01-02 --type coins --goal 40 --gifts 5 --amount 100");
  EXPECT_EQ(added, 0) << addOutput;
  // The day already has a challenge, and without --replace it is kept.
  EXPECT_EQ(Admin("challenge add --date 2030-01-02 --type run --goal 1 --gifts 1 --amount 1").first, 1);
  // 30 February matches the date pattern but is no real day.
  EXPECT_EQ(Admin("challenge add --date 2030-02-30 --type run --goal 1 --gifts 1 --amount 1").first, 1);
  EXPECT_EQ(Admin("challenge add --date 2030-01-03 --type swim --goal 1 --gifts 1 --amount 1").first, 1);
  // --replace changes a coming day's challenge, never today's.
  auto [replaced, replacedOutput] =
      Admin("challenge add --date 2030-01-02 --type run --goal 900 --gifts 3 --amount 20 --replace");
  EXPECT_EQ(replaced, 0) << replacedOutput;
  // A replacement prints the challenge it displaced, so the operator can see what was lost.
  EXPECT_NE(replacedOutput.find("was  2030-01-02"), std::string::npos) << replacedOutput;
  // Today is taken in the service's time zone, not the machine's; near midnight the two can be
  // different days.
  const std::string today = OperatorCalendar(ServiceSettings{}.timeZone).Day(NowMicros());  // brisko.toml's
  EXPECT_EQ(Admin("challenge add --date " + today + " --goal 1 --gifts 1 --amount 1 --replace").first, 0)
      << "a day without one is added";
  // The same command shape as just above, but today now has a challenge, so --replace would change
  // one that players may be playing for.
  auto [keptToday, whyKept] = Admin("challenge add --date " + today + " --goal 2 --gifts 1 --amount 1 --replace");
  EXPECT_EQ(keptToday, 1);
  EXPECT_NE(whyKept.find("only a coming day"), std::string::npos) << whyKept;
  auto [listed, listing] = Admin("challenge list --from 2030-01-01");
  EXPECT_EQ(listed, 0);
  EXPECT_NE(listing.find("2030-01-02"), std::string::npos);
  // The replaced values are listed, with gifts left over gifts in total: none of the three has
  // been given.
  EXPECT_NE(listing.find("run goal 900  3/3 gifts of 20 MB"), std::string::npos) << listing;

  EXPECT_EQ(Admin("subscriber add --mobile 0771234567 --line postpaid --location 'Colombo 07'").first, 0);
  // Added with a leading zero and looked up without it: both forms stand for one number.
  auto [shown, subscriber] = Admin("subscriber show --mobile 771234567");
  EXPECT_EQ(shown, 0);
  EXPECT_NE(subscriber.find("postpaid"), std::string::npos);
  EXPECT_EQ(Admin("subscriber show --mobile 761234567").first, 1);
  EXPECT_EQ(Admin("subscriber add --mobile 12345").first, 1);

  // The number is a subscriber by now, but that alone does not make it a player.
  EXPECT_EQ(Admin("user block --mobile 771234567").first, 1) << "no such player yet";
  EXPECT_EQ(Admin("user nonsense").first, 2);
  EXPECT_EQ(Admin("").first, 2);
}

TEST_P(Durability, ValuesAreRangeCheckedAndWalletAndDrawCommandsWork) {
  // 3000000000 would be served as a 32-bit -1294967296.
  for (const char* refused :
       {"challenge add --date 2030-01-02 --goal 3000000000 --gifts 1 --amount 1",
        "challenge add --date 2030-01-02 --goal 1 --gifts -1 --amount 1", "card issue --count 0 --lives 1",
        "card issue --count 1 --lives 5000", "reward budget --mb -1"}) {
    // No database has been made at this point, and on SQLite a missing file alone would give 1.
    // Exit 2 therefore shows that the values are checked before the database is opened.
    EXPECT_EQ(Admin(refused).first, 2) << refused;
  }
  Database::Open(mDatabase->Url());  // as the service makes it at its first start
  auto [issued, cards] = Admin("card issue --count 3 --lives 2");
  ASSERT_EQ(issued, 0) << cards;
  // The second group is the twelve-digit PIN a player types; the first belongs to the card and is
  // not used here.
  const std::regex card("([0-9a-f]{12})  ([0-9]{12})  2 lives");
  std::vector<std::string> pins;
  for (auto it = std::sregex_iterator(cards.begin(), cards.end(), card); it != std::sregex_iterator(); ++it) {
    pins.push_back((*it)[2]);
  }
  ASSERT_EQ(pins.size(), 3u) << cards;
  auto db = Database::Open(mDatabase->Url());
  EXPECT_EQ(db->Read()->QueryInt("SELECT COUNT(*) FROM scratch_cards WHERE lives = 2"), 3);
  // Looks for the printed PIN itself in the hash column. A match would mean the PIN was stored in
  // the clear.
  EXPECT_EQ(db->Read()->QueryInt("SELECT COUNT(*) FROM scratch_cards WHERE pin_hash = $1", {pins[0]}), 0)
      << "only hashes are kept";

  EXPECT_EQ(Admin("subscriber add --mobile 0771234567").first, 0);
  EXPECT_EQ(Admin("subscriber add --mobile 0761234567 --line postpaid").first, 0);
  auto [credited, balance] = Admin("balance credit --mobile 0771234567 --amount 12.5");
  EXPECT_EQ(credited, 0) << balance;
  EXPECT_NE(balance.find("balance Rs. 12.50"), std::string::npos) << balance;
  // In turn: nothing to credit, a fraction of a cent, too large an amount, exponent notation, a
  // postpaid number and a number that is no subscriber. All give 1, not the 2 of the options
  // above.
  for (const char* refused :
       {"balance credit --mobile 0771234567 --amount 0", "balance credit --mobile 0771234567 --amount 1.234",
        "balance credit --mobile 0771234567 --amount 2000000", "balance credit --mobile 0771234567 --amount 1e3",
        "balance credit --mobile 0761234567 --amount 5", "balance credit --mobile 0741234567 --amount 5"}) {
    EXPECT_EQ(Admin(refused).first, 1) << refused;
  }
  EXPECT_NE(Admin("balance show --mobile 771234567").second.find("Rs. 12.50"), std::string::npos);
  // With --mb the command sets the day's budget; without it, the next line reads it back.
  EXPECT_EQ(Admin("reward budget --date 2030-01-02 --mb 500").first, 0);
  EXPECT_NE(Admin("reward budget --date 2030-01-02").second.find("budget 500 MB  given 0 MB"), std::string::npos);

  // The draw commands follow a life cycle: run needs an open draw, open needs that there is none,
  // and show reports the state after each step.
  EXPECT_EQ(Admin("draw run").first, 1) << "no draw open";
  EXPECT_EQ(Admin("draw open --label 'Week|1'").first, 1);
  auto [opened, open] = Admin("draw open --label 'Week 1'");
  EXPECT_EQ(opened, 0) << open;
  EXPECT_EQ(Admin("draw open").first, 1) << "one draw at a time";
  EXPECT_NE(Admin("draw show").second.find("\"Week 1\"  open"), std::string::npos);
  auto [ran, run] = Admin("draw run");
  ASSERT_EQ(ran, 0) << run;
  std::smatch numbers;
  ASSERT_TRUE(std::regex_search(run, numbers, std::regex("winning numbers ([0-9 ]+),"))) << run;
  const auto winning = SplitNumbers(numbers[1].str());
  EXPECT_EQ(winning.size(), 6u);
  // A set drops repeats, so 6 members out of 6 numbers means no number was drawn twice.
  EXPECT_EQ(std::set<int>(winning.begin(), winning.end()).size(), 6u) << "different numbers";
  EXPECT_TRUE(std::all_of(winning.begin(), winning.end(), [](int n) { return n >= 1 && n <= 40; }));
  // The numbers announced by the run must be the ones stored, so the printed text is searched for
  // again as it stands.
  EXPECT_NE(Admin("draw show").second.find("drawn  winning " + numbers[1].str()), std::string::npos);
  EXPECT_EQ(Admin("ledger show 0771234567").first, 1) << "no player yet";
}

// Text typed by the operator is refused when it holds control characters, is not UTF-8 or is
// longer than 40 characters. For the encoding case, printf turns \311 into the byte 0xC9, which
// opens a two-byte character, but the next byte is a plain '1'. Labels of 41 and 40 letters sit on
// either side of the limit.
TEST_P(Durability, LabelsAndLocationsPlayersSeeArePrintableAndBounded) {
  Database::Open(mDatabase->Url());
  // The shell's printf writes the control characters.
  const struct {
    std::string args;
    const char* problem;  // nullptr: taken
  } cases[] = {
      {"draw open --label \"$(printf 'Week\\033[2J1')\"", "control characters"},
      {"draw open --label \"$(printf 'Week\\n1')\"", "control characters"},
      {"draw open --label \"$(printf 'Week\\3111')\"", "not UTF-8"},
      {"draw open --label " + std::string(41, 'w'), "at most 40 characters"},
      {"subscriber add --mobile 0771234567 --location \"$(printf '%0100000d' 0)\"", "at most 40 characters"},
      {"subscriber add --mobile 0771234567 --location \"$(printf 'Colombo\\t07')\"", "control characters"},
      {"subscriber add --mobile 0771234567 --location '\xe0\xb6\xb8\xe0\xb7\x84\xe0\xb6\xb1\xe0\xb7\x94\xe0\xb7\x80\xe0\xb6\xbb'",
       nullptr},  // a Sinhala place name: six characters of three bytes
      {"draw open --label " + std::string(40, 'w'), nullptr},
  };
  // The good label comes last among the draw cases, so the refused ones are tried while no draw is
  // open and cannot fail for that reason instead.
  for (const auto& c : cases) {
    const auto [code, output] = Admin(c.args);
    if (c.problem == nullptr) {
      EXPECT_EQ(code, 0) << c.args.substr(0, 80) << "\n" << output;
    } else {
      EXPECT_EQ(code, 1) << c.args.substr(0, 80);
      EXPECT_NE(output.find(c.problem), std::string::npos) << output.substr(0, 200);
    }
  }
  auto db = Database::Open(mDatabase->Url());
  EXPECT_EQ(db->Read()->QueryInt("SELECT COUNT(*) FROM draws"), 1) << "only the good label was stored";
  // LENGTH counts characters here: the place name is 18 bytes but must come back as 6.
  EXPECT_EQ(db->Read()->QueryInt("SELECT MAX(LENGTH(location)) FROM subscribers"), 6);
}

// Cards are stored in batches of 1000, and a batch is kept whole or not at all. The printed PINs
// must match the stored cards, as a PIN is not kept in readable form.
TEST_P(Durability, CardsAreIssuedInWholeBatchesAndAFailureSaysHowManyWere) {
  auto db = Database::Open(mDatabase->Url());
  // The disk fills up during the second batch of a thousand.
  db->Writes().RunAndWait([&](Connection& c) {
    // SQLite takes the trigger body inline, while PostgreSQL needs a separate function for the
    // trigger to call.
    if (db->Dialect() == SqlDialect::Sqlite) {
      c.RunScript(
          "CREATE TRIGGER disk_full BEFORE INSERT ON scratch_cards WHEN (SELECT COUNT(*) FROM scratch_cards) >= 1500 "
          "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    } else {
      c.RunScript(
          "CREATE FUNCTION disk_full() RETURNS trigger AS $$ BEGIN IF (SELECT COUNT(*) FROM scratch_cards) >= 1500 "
          "THEN RAISE EXCEPTION 'disk full'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
          "CREATE TRIGGER disk_full BEFORE INSERT ON scratch_cards FOR EACH ROW EXECUTE FUNCTION disk_full()");
    }
  });
  const auto [code, output] = Admin("card issue --count 2500 --lives 1");
  // Neither done nor plainly refused: part of the order was carried out, and the operator must not
  // simply repeat it in full.
  EXPECT_EQ(code, 3);
  EXPECT_NE(output.find("1000 of 2500 cards were issued (those printed)"), std::string::npos) << output.substr(0, 300);
  const std::regex card("[0-9a-f]{12}  [0-9]{12}  1 lives");
  // Counts the printed cards: a PIN from the failed batch must not appear, since no card would
  // answer to it.
  EXPECT_EQ(std::distance(std::sregex_iterator(output.begin(), output.end(), card), std::sregex_iterator()), 1000);
  EXPECT_EQ(db->Read()->QueryInt("SELECT COUNT(*) FROM scratch_cards"), 1000) << "the failed batch left nothing";
}

}  // namespace
}  // namespace brisko::testing
