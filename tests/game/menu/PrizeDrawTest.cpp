// The prize-draw panel against our own service's draw, from a week's
// opening to a prize paid, and against a draw service that gives what ours
// never does: each prize kind on demand, bodies that cannot be read.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/prefs/GamePrefs.h"
#include "game/common/client/StoredAccessToken.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/LogErrors.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {

using testing::MenuFixture;

// The operator's draw service as far as these tests need it: a body per
// path, the status of the first read, and what was asked.
class DrawService {
 public:
  // Registers a handler for each of the six paths before the listening thread starts, then waits
  // until the server reports that it runs, so a test's first request finds it accepting.
  DrawService() {
    for (const char* path : {"/draw/user", "/draw/numbers", "/draw/prizes", "/draw/redeem/large", "/draw/redeem/reload",
                             "/draw/redeem/cash"}) {
      mServer.Get(path, [this, path](const httplib::Request& request, httplib::Response& response) {
        // Handlers run on the server's own threads while the test thread changes bodies and reads
        // the records, so the bodies and both lists are touched under this lock alone.
        std::lock_guard lock(mMutex);
        mAsked.push_back(path);
        mTokens.push_back(request.get_header_value("Authorization"));
        // Only the first read's status can be changed; the other paths answer 200 whatever
        // UserStatus was given. The status is atomic because UserStatus writes it without the
        // lock.
        response.status = std::string(path) == "/draw/user" ? mUserStatus.load() : 200;
        // A path that was given no body answers with an empty one, as the map creates the entry on
        // first use.
        response.set_content(mBodies[path], "text/plain");
      });
    }
    // Bound before the thread starts, so the port is already known when Base() builds the address.
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    EXPECT_TRUE(brisko::testing::PollUntil([this] { return mServer.is_running(); }, std::chrono::seconds(10),
                                           "the stub server accepting"));
  }
  ~DrawService() {
    // Stop has to come before join: the thread sits in listen_after_bind until the server is
    // stopped, and joining first would wait forever.
    mServer.stop();
    mThread.join();
  }
  [[nodiscard]] std::string Base() const { return "http://127.0.0.1:" + std::to_string(mPort); }
  void Answer(const std::string& path, std::string body) {
    std::lock_guard lock(mMutex);
    mBodies[path] = std::move(body);
  }
  void UserStatus(int status) { mUserStatus = status; }
  // Returns a copy made under the lock, so the caller can compare it while handlers go on adding
  // entries.
  [[nodiscard]] std::vector<std::string> Asked() {
    std::lock_guard lock(mMutex);
    return mAsked;
  }
  [[nodiscard]] std::vector<std::string> Tokens() {
    std::lock_guard lock(mMutex);
    return mTokens;
  }

 private:
  httplib::Server mServer;
  std::thread mThread;
  int mPort = 0;
  std::mutex mMutex;
  std::map<std::string, std::string> mBodies;
  std::vector<std::string> mAsked;
  std::vector<std::string> mTokens;
  std::atomic<int> mUserStatus{200};
};

// A fixture apart from PrizeDrawTest, so its test starts no stub server and leaves the draw host
// to the settings of the real service.
class OwnServiceDraw : public MenuFixture {};

class PrizeDrawTest : public MenuFixture {
 protected:
  // The defaults describe a prepaid line (user field 1), a readable week and no prize. A test
  // replaces just the bodies it is about, and the host setting sends the panel's requests to the
  // stub.
  void SetUp() override {
    MenuFixture::SetUp();
    LogIn("771234590");
    mDraw.Answer("/draw/user", "ok|1");
    // After the status come the week's label, the winning numbers, last week's numbers, a field no
    // test checks, and the player's current numbers. The first test reads them back as Winning0 =
    // 4, LastWeek0 = 1 and Current2 = 19.
    mDraw.Answer("/draw/numbers", "ok|Week 12|4 8 15 16 23 42|1 2 3 4 5 6|x|7 11 19");
    mDraw.Answer("/draw/prizes", "ok|0|0|0|0|0|0|0|0");
    mSettings.prizeDraw.host = mDraw.Base();
  }
  // The wait after the press gives the chain of reads time to finish, since each one is a real
  // HTTP request answered on another thread.
  void Open() {
    OpenMenu();
    Press("Panelpaly/VexatolviButton");
    Settle(0.2);
  }
  // Gives a marker instead of the text when the line is not shown, so one comparison covers both
  // visibility and wording.
  std::string Line(const char* name) {
    return Shown(std::string("VexaTolviDialog/") + name) ? Text(std::string("VexaTolviDialog/") + name) : "<hidden>";
  }

  DrawService mDraw;
};

TEST_F(PrizeDrawTest, ANormalPrizeOnAPrepaidLineIsClaimedAsAReload) {
  Sdks::Reset();
  // The second and third numbers become "Rs.500 by matching 3 number (s)", and the fifth becomes
  // the Rs. 750 from previous draws.
  mDraw.Answer("/draw/prizes", "ok|1|3|500|2|750|10|10|0");
  mDraw.Answer("/draw/redeem/reload", "01");
  Open();
  // Compares the whole list, so it checks the order of the three reads and also that nothing was
  // claimed merely by opening the panel.
  EXPECT_EQ(mDraw.Asked(), (std::vector<std::string>{"/draw/user", "/draw/numbers", "/draw/prizes"}));
  // Each of the reads must carry the access token as its Authorization header, not just the first.
  for (const std::string& token : mDraw.Tokens()) EXPECT_EQ(token, RebuildAccessToken(GamePrefs()));
  EXPECT_EQ(Line("WeekLabel"), "Week 12");
  EXPECT_EQ(Text("VexaTolviDialog/Winning0/Number"), "4");
  EXPECT_EQ(Text("VexaTolviDialog/Winning5/Number"), "42");
  EXPECT_EQ(Text("VexaTolviDialog/LastWeek0/Number"), "1");
  EXPECT_EQ(Text("VexaTolviDialog/Current2/Number"), "19");
  // The body holds three current numbers, so the fourth label has to be blank rather than keep
  // some placeholder.
  EXPECT_EQ(Text("VexaTolviDialog/Current3/Number"), "");
  EXPECT_NE(Line("txt_Congratulations"), "<hidden>");
  EXPECT_EQ(Line("txt_winning1"), "You have won Rs.500 by matching 3 number (s).");
  EXPECT_EQ(Line("txt_winning2"), "You also have prizes worth Rs. 750 from previous draws");
  EXPECT_FALSE(Shown("VexaTolviDialog/loadingPanel"));
  bool queried = false;
  for (const SdkCall& call : Sdks::Recorder().calls()) queried |= call.name == "Vexa Tolvi";
  EXPECT_TRUE(queried);

  Press("VexaTolviDialog/RedeemPrizesButton");
  ASSERT_TRUE(Shown("VexaTolviDialog/panelNormal"));
  EXPECT_EQ(Text("VexaTolviDialog/panelNormal/ReloadBillButton"), "Get Your Prize as a reload");
  Press("VexaTolviDialog/panelNormal/ReloadBillButton");
  Settle(0.2);
  EXPECT_TRUE(Shown("VexaTolviDialog/panelNormalRedeemBill"));
  EXPECT_EQ(Text("VexaTolviDialog/panelNormalRedeemBill/Message"),
            "Your Prize money has been sent as a reload to your mobile!");
  EXPECT_FALSE(Shown("VexaTolviDialog/errorPanel"));
}

TEST_F(PrizeDrawTest, EachPrizeKindOpensItsClaimAndOnlyZeroOneSucceeds) {
  struct Case {
    const char* name;
    const char* line;
    const char* prizes;
    const char* panel;
    const char* button;
    const char* claimPath;
    const char* claimBody;
    // The panel that must be shown after the claim, or null when the claim must end in the error
    // panel.
    const char* success;
  };
  const Case cases[] = {
      {"a large prize, claimed", "ok|0", "ok|1|5|90000|0|0|10|3|0", "panelLarge", "panelLarge/LargeClaimButton",
       "/draw/redeem/large", "01", "panelLarge"},
      {"a Pockra payout, claimed", "ok|1", "ok|1|3|500|0|0|10|10|1", "panelPockra", "panelPockra/SendPinButton",
       "/draw/redeem/cash", "01", "panelNormalRedeemPINSuccess"},
      {"a bill credit answered 1, not 01", "ok|0", "ok|1|3|500|0|0|10|10|0", "panelNormal",
       "panelNormal/ReloadBillButton", "/draw/redeem/reload", "1", nullptr},
  };
  // The rows share one stub and one fixture, so each row sets the user, prize and claim bodies it
  // depends on before it opens the panel.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mDraw.Answer("/draw/user", c.line);
    mDraw.Answer("/draw/prizes", c.prizes);
    mDraw.Answer(c.claimPath, c.claimBody);
    Open();
    Press("VexaTolviDialog/RedeemPrizesButton");
    // Looks at all three claim panels, so a second one opening beside the right one also fails the
    // row.
    for (const char* panel : {"panelLarge", "panelPockra", "panelNormal"}) {
      EXPECT_EQ(Shown(std::string("VexaTolviDialog/") + panel), std::string(panel) == c.panel) << panel;
    }
    Press(std::string("VexaTolviDialog/") + c.button);
    Settle(0.2);
    // The record keeps growing from row to row, so only its last entry tells which claim this
    // press sent.
    EXPECT_EQ(mDraw.Asked().back(), c.claimPath);
    // For the large prize the success panel is the claim panel itself, which was already open.
    // There the hidden error panel is what shows that the claim went through.
    if (c.success != nullptr) {
      EXPECT_TRUE(Shown(std::string("VexaTolviDialog/") + c.success));
      EXPECT_FALSE(Shown("VexaTolviDialog/errorPanel"));
    } else {
      EXPECT_TRUE(Shown("VexaTolviDialog/errorPanel"));
    }
    // Switched off so that the next row opens the dialog again instead of finding this row's
    // panels on screen.
    mDriver->Find("Canvas/VexaTolviDialog")->SetActive(false);
  }
  // A postpaid line's normal prize goes to the bill.
  EXPECT_EQ(Text("VexaTolviDialog/panelNormal/ReloadBillButton"), "Redeem your prize from the bill");
}

TEST_F(PrizeDrawTest, NoPrizeHidesTheClaim) {
  // With a leading 0 the remaining prize fields may be missing altogether; the body is still
  // accepted and no error is logged or shown as a prize line.
  mDraw.Answer("/draw/prizes", "ok|0");
  Open();
  EXPECT_EQ(Line("txt_Congratulations"), "<hidden>");
  EXPECT_EQ(Line("txt_winning2"), "<hidden>");
  EXPECT_EQ(Line("txt_winning1"), "You dont have any prizes to claim");
  EXPECT_FALSE(Shown("VexaTolviDialog/RedeemPrizesButton"));
}

TEST_F(PrizeDrawTest, BodiesThatCannotBeReadShowTheErrorAndStopTheChain) {
  struct Case {
    const char* name;
    const char* path;
    const char* body;
    // Requests expected in this opening, counting the one whose body cannot be read: 1 when the
    // user details fail, 2 when the numbers do, so the prizes are not asked for.
    std::size_t reads;
  };
  const Case cases[] = {
      {"user details without field 1", "/draw/user", "ok", 1},
      {"numbers with too few fields", "/draw/numbers", "ok|Week 12|1 2", 2},
      {"more winning numbers than labels", "/draw/numbers", "ok|W|1 2 3 4 5 6 7|1|x|2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both good bodies are put back before the row's bad one goes in. Otherwise the bare "ok" of
    // the first row would remain and stop the second row after one read instead of two.
    mDraw.Answer("/draw/user", "ok|1");
    mDraw.Answer("/draw/numbers", "ok|Week 12|4 8 15 16 23 42|1 2 3 4 5 6|x|7 11 19");
    mDraw.Answer(c.path, c.body);
    // Asked() covers the whole test, so the row's own reads are the difference from this count.
    const std::size_t before = mDraw.Asked().size();
    Open();
    EXPECT_EQ(mDraw.Asked().size() - before, c.reads);
    EXPECT_TRUE(Shown("VexaTolviDialog/errorPanel"));
    EXPECT_FALSE(Shown("VexaTolviDialog/loadingPanel"));
    mDriver->Find("Canvas/VexaTolviDialog")->SetActive(false);
  }
}

TEST_F(PrizeDrawTest, APrizeFieldThatIsNoIntegerIsSaidPlainlyAndCannotBeClaimed) {
  // The word "lots" stands where the amount won belongs, while the fields around it are valid
  // numbers.
  mDraw.Answer("/draw/prizes", "ok|1|3|lots|0|0|10|10|0");
  // Placed before the panel opens, because the error is logged while the prizes body is being
  // read.
  testing::ExpectLogErrors unreadable("not all whole numbers");
  Open();
  EXPECT_EQ(unreadable.count(), 1);
  EXPECT_EQ(Line("txt_winning1"), "Something went wrong! Please try later.");
  EXPECT_EQ(Line("txt_Congratulations"), "<hidden>");
  EXPECT_FALSE(Shown("VexaTolviDialog/RedeemPrizesButton"));
}

TEST_F(PrizeDrawTest, ADrawNotAvailableIsComingSoonAndNothingMoreIsRead) {
  // The body is still the valid "ok|1", so it is the 404 status alone that leads to the
  // coming-soon panel.
  mDraw.UserStatus(404);
  Open();
  EXPECT_EQ(mDraw.Asked(), std::vector<std::string>{"/draw/user"});
  EXPECT_TRUE(Shown("VexaTolviDialog/ComingSoonPanel"));
  EXPECT_FALSE(Shown("VexaTolviDialog/errorPanel"));
  // Our own service before its first draw says so the same way.
  mDriver->Find("Canvas/VexaTolviDialog")->SetActive(false);
  // Points the panel at the fixture's own service, in which no draw has been opened yet.
  mSettings.prizeDraw.host = Base();
  Open();
  EXPECT_TRUE(Shown("VexaTolviDialog/ComingSoonPanel"));
  // Any other failure of the first read is an error.
  mDriver->Find("Canvas/VexaTolviDialog")->SetActive(false);
  mSettings.prizeDraw.host = mDraw.Base();
  mDraw.UserStatus(500);
  Open();
  EXPECT_TRUE(Shown("VexaTolviDialog/errorPanel"));
  EXPECT_FALSE(Shown("VexaTolviDialog/ComingSoonPanel"));
}

// Our own service's draw, from a week's opening to a prize paid as a reload.
TEST_F(OwnServiceDraw, APrizeWonInTheServicesDrawIsShownAndClaimed) {
  // A draw in which every number wins, and a low score earns one.
  RestartServiceWith({{"\nmin_score = 500", "\nmin_score = 10"},
                      {"\nhighest_number = 40", "\nhighest_number = 6"},
                      {"prizes_by_matches = [0, 0, 0, 100, 1000, 10000, 100000]",
                       "prizes_by_matches = [0, 100, 200, 300, 400, 500, 600]"}});
  mSettings = SettingsForThisService();
  LogIn("771234595");
  // The order of the steps matters: the week must be open before the run ends so that the run can
  // earn a number, and the draw runs only after that number exists.
  ASSERT_EQ(Admin("draw open --label 'Week 1'"), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // the service looks for the open draw each second
  // A score of 20 reaches the lowered min_score of 10; with the usual 500 this run would earn no
  // number.
  ASSERT_TRUE(EndARunScoring(20));
  ASSERT_EQ(Admin("draw run"), 0);

  OpenMenu();
  Press("Panelpaly/VexatolviButton");
  Settle(0.3);
  EXPECT_FALSE(Shown("VexaTolviDialog/errorPanel"));
  EXPECT_FALSE(Shown("VexaTolviDialog/ComingSoonPanel"));
  EXPECT_EQ(Text("VexaTolviDialog/WeekLabel"), "Week 1");
  EXPECT_FALSE(Text("VexaTolviDialog/Current0/Number").empty()) << "the number the run earned";
  // One run earned one number and every number wins, so there is one match, and entry 1 of the
  // changed prizes_by_matches is 100.
  EXPECT_EQ(Text("VexaTolviDialog/txt_winning1"), "You have won Rs.100 by matching 1 number (s).");
  Press("VexaTolviDialog/RedeemPrizesButton");
  ASSERT_TRUE(Shown("VexaTolviDialog/panelNormal")) << "a prepaid line's normal prize";
  Press("VexaTolviDialog/panelNormal/ReloadBillButton");
  Settle(0.3);
  EXPECT_TRUE(Shown("VexaTolviDialog/panelNormalRedeemBill"));
  EXPECT_FALSE(Shown("VexaTolviDialog/errorPanel"));
}

}  // namespace
}  // namespace brisko
