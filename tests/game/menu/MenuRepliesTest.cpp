// What the menu does with replies the real service never sends: each
// status of the login, unreadable bodies, a daily board whose count and
// rows disagree, a forced update, and the error texts in every language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/GameHttp.h"
#include "engine/net/HttpResponse.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/TextTable.h"
#include "game/common/ui_effects/PanelFade.h"
#include "game/menu/UIManager.h"
#include "game/menu/client/ServicesManagerClient.h"
#include "tests/game/menu/MenuFixture.h"
#include "tests/support/LogErrors.h"

namespace brisko {
namespace {

using testing::MenuFixture;

// Marks 400 and above as an HTTP error. It leaves networkFailure alone, so a test of a lost
// connection sets that itself.
HttpResponse Reply(long status, std::string body) {
  HttpResponse reply;
  reply.status = status;
  reply.body = std::move(body);
  reply.httpError = status >= 400;
  return reply;
}

// Each test starts on the loaded menu and hands made-up replies straight to the client's handlers,
// so the outcome is on screen without waiting for a call.
class MenuRepliesTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenu();
  }
  // Returns a marker when the panel is hidden, even if its label still holds an old message.
  // Comparing with the marker is how a test shows that no error came up.
  std::string ErrorShown() {
    return Shown("ServiceErrorDialog") ? Text("ServiceErrorDialog/Message") : "<no error panel>";
  }
};

TEST_F(MenuRepliesTest, EachLoginStatusHasItsMessage) {
  struct Case {
    long status;
    const char* body;
    const char* message;
  };
  // A status inside the body can outrank the HTTP one: the 500 whose body says 429 gives the
  // message for too many attempts, while 503 or an unreadable body gives the general one. A 201
  // that cannot be read counts as a failure too.
  const Case cases[] = {
      {400, "{}", "Sorry, the number is not valid"},
      {403, "{}", "Verification Code Error!"},
      {451, "{}", "Sorry. You cannot play Telquor Brisko with a mobile number registered under a corporate."},
      {500, R"({"status":429,"message":"slow down"})", "Too many attempts! Please check later"},
      {500, R"({"status":503})", "Something went wrong! Please try later."},
      {500, "<html>bad gateway</html>", "Something went wrong! Please try later."},
      {201, "not json", "Something went wrong! Please try later."},
      {0, "", "No Internet Connection! Please enable Data connection on your Phone and try again"},
      {502, "", "Something went wrong! Please try later."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Hidden before each case, so that a panel left open by the one before cannot pass for this
    // reply's.
    mDriver->Find("Canvas/ServiceErrorDialog")->SetActive(false);
    HttpResponse reply = Reply(c.status, c.body);
    // Status 0 stands for no answer at all, and this flag is what tells it from an answer with an
    // odd status.
    reply.networkFailure = c.status == 0;
    services().OnLoginReply(reply);
    // Only the start is compared because the corporate message goes on with a dial code from the
    // settings.
    EXPECT_TRUE(ErrorShown().starts_with(c.message)) << ErrorShown();
  }
  // The corporate message ends with the operator's dial code.
  services().OnLoginReply(Reply(451, ""));
  EXPECT_TRUE(ErrorShown().ends_with("dialing " + mSettings.CorporateUssdCode + " .")) << ErrorShown();
}

TEST_F(MenuRepliesTest, APinReplyThatCannotBeReadIsAnErrorButCostsNoTry) {
  // The number goes in through the menu's own methods and the service answers for real, so the PIN
  // panel is open with its three tries before the made-up replies arrive.
  menu().ValidateMobileNumber("771234580");
  menu().InitialOpenOK();
  Settle();
  // The token is a number where a text is expected, so a reply of 200 still cannot be read. The
  // 401 below is a true refusal and takes the tries from 3 to 2.
  services().OnPinReply(Reply(200, "{\"token\": 5}"));
  EXPECT_EQ(ErrorShown(), "Something went wrong! Please try later.");
  EXPECT_TRUE(Shown("PanelEnterPin"));
  EXPECT_EQ(Text("PanelEnterPin/AttemptsText"), "Attempts left : 3");
  services().OnPinReply(Reply(401, ""));
  EXPECT_EQ(Text("PanelEnterPin/AttemptsText"), "Attempts left : 2");
}

TEST_F(MenuRepliesTest, ALeaderboardThatIsNotJsonShowsTheError) {
  // Stands before the reply so that it is in place when the error is logged.
  testing::ExpectLogErrors unreadable("leaderboard reply");
  services().OnLeaderBoardReply(Reply(200, "<html>maintenance</html>"));
  EXPECT_EQ(unreadable.count(), 1);
  EXPECT_EQ(ErrorShown(), "Something went wrong! Please try later.");
  // Rows and board stay as they were.
  EXPECT_FALSE(Shown("LeaderboardDialog/Viewport/Rows/Row00"));
}

// Takes count and entries apart so that they can disagree, as with a count of 3 over 20 rows.
// Names run P0, P1 and on, and the remainder keeps the minutes at two digits: row 12 gets 10:02.
std::string DailyBody(int count, int entries, int amount, const std::string& date) {
  std::string rows;
  for (int i = 0; i < entries; ++i) {
    if (i > 0) rows += ",";
    rows += R"({"user":{"name":"P)" + std::to_string(i) + R"(","location":"Colombo 07"},"time":"10:0)" +
            std::to_string(i % 10) + R"("})";
  }
  return R"({"dailyLeaderBoard":[)" + rows + R"(],"challenge":{"type":"run","rewardType":"data","amount":)" +
         std::to_string(amount) + R"(,"date":")" + date + R"("},"count":)" + std::to_string(count) + "}";
}

TEST_F(MenuRepliesTest, TheDailyBoardShowsThePageItsCountAllows) {
  struct Case {
    const char* name;
    int page;
    int count;
    int entries;
    int rowsShown;
    bool next;
    bool previous;
  };
  // A page holds 20 rows and shows the smaller of what the count leaves and what came. On page 2
  // of 45 the count leaves 45 - 40 = 5. Next needs a count beyond the page's end: 40 on page 1
  // ends exactly at 40, so there is none, while 45 on page 0 has more.
  const Case cases[] = {
      {"the last five of 45 on page 2", 2, 45, 5, 5, false, true},
      {"twenty of 40 on page 1", 1, 40, 20, 20, false, true},
      {"a full first page of 45", 0, 45, 20, 20, true, false},
      {"a count below the rows it came with", 0, 3, 20, 3, false, false},
      {"a count above the rows it came with", 0, 45, 4, 4, true, false},
  };
  mDriver->Find("Canvas/DailyLeaderboardDialog")->SetActive(true);
  Settle();
  auto interactable = [&](const char* name) {
    return mDriver->Find("Canvas/DailyLeaderboardDialog/" + std::string(name))->GetComponent<Button>()->interactable;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes back to page 0, since the case before may have ended on a later one. The real reply has
    // to arrive before the page is moved or the made-up one is handed in.
    services().GetDailyLeaderBoard(0, 0);
    Settle();
    if (c.page > 0) {
      // Pages are moved by the page buttons, one call at a time; the reply
      // below is what the service would say.
      for (int i = 0; i < c.page; ++i) {
        services().GetDailyLeaderBoard(-10, 1);
        Settle();
      }
    }
    ASSERT_EQ(services().dailyPage(), c.page);
    // The second argument is the number of rows before this page: 40 for page 2, which makes its
    // first row rank 41.
    services().OnDailyLeaderBoardReply(Reply(200, DailyBody(c.count, c.entries, 500, "2025-01-31")), c.page * 20);
    int shown = 0;
    for (int k = 0; k < 20; ++k) {
      char row[64];
      // Row names have two digits, Row00 to Row19. Shown adds 0 or 1 to the count.
      std::snprintf(row, sizeof row, "DailyLeaderboardDialog/Viewport/Rows/Row%02d", k);
      shown += Shown(row);
    }
    EXPECT_EQ(shown, c.rowsShown);
    EXPECT_EQ(interactable("NxtDataBtn"), c.next);
    EXPECT_EQ(interactable("PrevDataBtn"), c.previous);
    if (c.page == 2) {
      EXPECT_EQ(Text("DailyLeaderboardDialog/Viewport/Rows/Row00/RankAndName"), "41.P0");
      // The location sent was "Colombo 07", of which the row shows only the number.
      EXPECT_EQ(Text("DailyLeaderboardDialog/Viewport/Rows/Row00/Place"), "07");
    }
  }
  EXPECT_EQ(Text("DailyLeaderboardDialog/DailyChallengeLB_Reward"), "500 MB");
}

TEST_F(MenuRepliesTest, TheDailyPrizeReadsInMegabytesOrGigabytes) {
  // Up to 1000 the prize stays in megabytes. Above that it reads in whole gigabytes, rounded down,
  // so 2999 is 2 GB and not 3.
  const std::pair<int, const char*> cases[] = {{1000, "1000 MB"}, {1500, "1 GB"}, {2999, "2 GB"}, {0, "0 MB"}};
  for (const auto& [amount, shown] : cases) {
    services().OnDailyLeaderBoardReply(Reply(200, DailyBody(1, 1, amount, "2025-01-31")), 0);
    EXPECT_EQ(Text("DailyLeaderboardDialog/DailyChallengeLB_Reward"), shown);
  }
  // With no players the prize is cleared, although the reply carries an amount of 1500.
  services().OnDailyLeaderBoardReply(Reply(200, DailyBody(0, 0, 1500, "")), 0);
  EXPECT_EQ(Text("DailyLeaderboardDialog/DailyChallengeLBDate"), "No Players");
  EXPECT_EQ(Text("DailyLeaderboardDialog/DailyChallengeLB_Reward"), "");
}

TEST_F(MenuRepliesTest, TodaysChallengeIsADistanceOnlyWhenItSaysRun) {
  services().OnDailyChallengeReply(
      Reply(200, R"({"challenge":{"_id":"c1","type":"run","goal":300,"amount":100},"price":true})"));
  EXPECT_EQ(ScoreManager::DailyChallengeID, 1);
  // The goal of 300 becomes the challenge amount here. The amount field of the reply, 100, is the
  // prize in the text.
  EXPECT_EQ(ScoreManager::DailyChallengeAmount, 300);
  EXPECT_EQ(ScoreManager::DailyChallengeServiceID, "c1");
  EXPECT_EQ(Text("DailyChallengePanel/DailyChallengeTXT"), "Run 300 Meters \n Win 100 MB !!");
  EXPECT_TRUE(Shown("DailyChallengePanel"));
  // Any type other than run is read as coins, and this reply has neither amount nor price, so both
  // may be left out.
  services().OnDailyChallengeReply(Reply(200, R"({"challenge":{"_id":"c2","type":"sprint","goal":50}})"));
  EXPECT_EQ(ScoreManager::DailyChallengeID, 3);
  EXPECT_EQ(Text("DailyChallengePanel/DailyChallengeTXT"), "Collect 50 coins");
  // An unreadable one changes nothing.
  services().OnDailyChallengeReply(Reply(200, "[]"));
  EXPECT_EQ(ScoreManager::DailyChallengeServiceID, "c2");
}

TEST_F(MenuRepliesTest, AForcedUpdateBlocksTheMenuAndFetchesNothing) {
  // The calls made on opening have to end first. After that a count above 0 could only come from
  // the version reply.
  Settle();
  ASSERT_EQ(GameHttp().ActiveCount(), 0u);
  services().OnVersionReply(Reply(200, R"({"version":"1.0.0","newest_version":"2.0.0","force_update":true})"), true);
  EXPECT_TRUE(Shown("BlockkerDialog"));
  EXPECT_EQ(Text("BlockkerDialog/BlockkerTXT"), "Please Update the Game");
  EXPECT_FALSE(mDriver->Find("EventSystem")->activeSelf()) << "the menu takes no input";
  EXPECT_EQ(GameHttp().ActiveCount(), 0u) << "neither the balance nor the challenge is read";
  EXPECT_FALSE(mDriver->Press("Canvas/PanelLanguage/ContinueButton"));
}

TEST_F(MenuRepliesTest, AFailedVersionCheckCanBeRetried) {
  services().OnVersionReply(Reply(503, ""), true);
  EXPECT_EQ(ErrorShown(), "Something went wrong! Please try later.");
  EXPECT_TRUE(Shown("ServiceErrorDialog/RetryButton"));
  // The failed call is remembered by name, which is how the retry button knows what to send again.
  EXPECT_EQ(services().retryService(), ServicesManager::ServiceNames::versionChk);
  Press("ServiceErrorDialog/RetryButton");
  // Steps just the fade, to see the dialog close on the press itself. The longer wait below gives
  // the real reply time to come and raise an error if it had one.
  mDriver->StepFor(PanelFade::kSeconds);
  EXPECT_FALSE(Shown("ServiceErrorDialog"));
  Settle();
  EXPECT_FALSE(Shown("ServiceErrorDialog")) << "the real service passes the check";
}

TEST_F(MenuRepliesTest, TheDrawPointBalanceFallsBackToZeroAndABlockedPlayerIsTold) {
  services().OnDrawPointsReply(Reply(200, R"({"drawpoints":7})"));
  EXPECT_EQ(Text("Panelpaly/VexaPointsTXT"), "7");
  // Both 401 replies here have the same status, so the message in the body is what marks the
  // player as blocked.
  services().OnDrawPointsReply(Reply(401, R"({"status":401,"message":"player is blocked"})"));
  EXPECT_EQ(ErrorShown(), "User is Blocked!");
  EXPECT_EQ(ScoreManager::VexaDrawPoints, 7) << "a blocked player's balance is left as it was";
  // Any other 401 to a menu that holds no token is no block: nobody is logged in yet.
  mDriver->Find("Canvas/ServiceErrorDialog")->SetActive(false);
  services().OnDrawPointsReply(Reply(401, R"({"status":401,"message":"missing access token"})"));
  EXPECT_EQ(ErrorShown(), "<no error panel>");
  // The body of a failed reply is not used: the 9 is ignored, and the 7 held so far drops to 0.
  services().OnDrawPointsReply(Reply(500, R"({"drawpoints":9})"));
  EXPECT_EQ(ScoreManager::VexaDrawPoints, 0);
  EXPECT_EQ(Text("Panelpaly/VexaPointsTXT"), "0");
}

TEST_F(MenuRepliesTest, ErrorTextsFollowTheLanguageWithTheirExceptions) {
  Label* message = mDriver->Find("Canvas/ServiceErrorDialog/Message")->GetComponent<Label>();
  const FontSet& fonts = FontSet::Game();
  // This message is written in English only, so language 0 falls back to the English text and must
  // take the English font with it.
  ScoreManager::LanID = 0;
  services().CallServiceErrorDialog(ServicesManager::ErrorCodes::UserBlocked, ServicesManager::ServiceNames::undefined);
  EXPECT_EQ(message->text, "User is Blocked!");
  EXPECT_EQ(message->font, fonts.EnglishFont) << "English in the English font, whatever the language";
  ScoreManager::LanID = 2;
  services().CallServiceErrorDialog(ServicesManager::ErrorCodes::RateLimit, ServicesManager::ServiceNames::undefined);
  EXPECT_EQ(message->text, LookUpText(TextKey::kMenuErrorRateLimit, LanguageId::kTamil)->text);
  EXPECT_FALSE(message->text.empty());
  EXPECT_EQ(message->font, fonts.TamilFont);
  // Copied because message points at the live label, which the next call could change.
  const std::string tamil = message->text;
  // The languages are 0 to 2, so 7 matches none and the label keeps the Tamil text.
  ScoreManager::LanID = 7;
  services().CallServiceErrorDialog(ServicesManager::ErrorCodes::Worng, ServicesManager::ServiceNames::undefined);
  EXPECT_EQ(message->text, tamil) << "an unknown language leaves the text as it was";
}

}  // namespace
}  // namespace brisko
