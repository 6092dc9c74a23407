// The revive offer's purchases and the spin wheel's reward, against the
// real game service: what the service grants is stored and shown, what it
// refuses is shown with its own message and stores nothing.
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/GameObject.h"
#include "engine/device/AnalyticsSdk.h"
#include "engine/net/GameHttp.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Label.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/client/RunServiceClient.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "tests/game/runner/client/OnlineRunner.h"

namespace brisko {
namespace {

using Call = std::pair<std::string, long>;

// Drives purchases and reward lookups from the runner's input object through the client to a
// running service, then checks the call's status, the label or error dialog, and the stored
// preferences. Play has to come first, since it logs in and waits for the play session; tests that
// change the service's configuration restart it and set the base before that. A purchase is a
// click followed by AwaitCall, which uses the loading animation as the sign of a call in progress.
// The derived Reward fixture waits on the gift flag instead.
class Wallet : public testing::OnlineRunnerTest {
 protected:
  // Logged in, the runner loaded and its play session open.
  void Play() {
    LogIn();
    LoadRunner();
    ASSERT_TRUE(WaitForCountdown());
  }
  // Steps until the call in hand has come back and shown what it shows.
  void AwaitCall() {
    ASSERT_TRUE(StepUntil([this] { return !input().LoadingAnimation->activeSelf(); }));
  }
  // Gives an empty path and status 0 when nothing has been called, so a comparison fails plainly
  // instead of reading the back of an empty list.
  [[nodiscard]] Call LastCall() {
    const auto& calls = client().calls();
    return calls.empty() ? Call{} : Call{calls.back().path, calls.back().status};
  }
  [[nodiscard]] std::string Purchase() { return input().wiring().reviveCoutShowTxt->text; }
  // Reads the preference and not ScoreManager's copy, so a test can tell a life that was saved
  // from one only held in memory.
  [[nodiscard]] static int Stored(IntPref key) { return GetPref(GamePrefs(), key); }
};

TEST_F(Wallet, ADataPackBuysItsLivesFromThePrepaidBalanceUntilItRunsShort) {
  Play();
  // The balance belongs to a mobile number, so the credit must name the one Play logged in with.
  // 100 rupees pay for one 49 pack and leave 51.
  AdminRequest credit;
  credit.group = "balance";
  credit.action = "credit";
  credit.mobile = "771234567";
  credit.rupees = "100";
  Admin(credit);
  // Clears what loading and starting the run recorded, so an event found below belongs to this
  // purchase.
  Sdks::Reset();

  input().Get_PackageValue_49(true);
  input().Enter_PackageValue();
  AwaitCall();
  EXPECT_EQ(LastCall(), (Call{"/v2/reviev/activate", 201}));
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(Purchase(), "you recived 2 lives from activating a data card");
  // The pack gives 2 lives and one is set aside for the revive at hand, so 1 is left to store
  // while the granted figure stays 2.
  EXPECT_EQ(ScoreManager::DataPackReviveCount(), 1);
  EXPECT_EQ(Stored(prefs::kDataPackRevives), 1);
  EXPECT_EQ(Stored(prefs::kDataPackRevivesGranted), 2);
  bool reported = false;
  for (const SdkCall& call : Sdks::Recorder().calls()) {
    reported = reported || (call.method == "TrackEvent" && call.name == "Revive" &&
                            call.values == std::map<std::string, std::string>{{"Revive", "Data pack 49"}});
  }
  EXPECT_TRUE(reported) << "the purchase goes to analytics";

  // 51 rupees left: the 99 pack is refused and nothing changes.
  input().Get_PackageValue_99(true);
  input().Enter_PackageValue();
  AwaitCall();
  EXPECT_EQ(LastCall(), (Call{"/v2/reviev/activate", 406}));
  EXPECT_EQ(errorText(), "Sorry! Insufficient balance to perform this transaction");
  EXPECT_EQ(Stored(prefs::kDataPackRevivesGranted), 2);
}

TEST_F(Wallet, AScratchCardGivesItsLivesOnceAndAWrongPinIsRefused) {
  Play();
  AdminRequest issue;
  issue.group = "card";
  issue.action = "issue";
  issue.count = 1;
  issue.lives = 3;
  std::smatch card;
  // Kept in a named string because the match results point into it; card[1] is read much later and
  // needs the text to be alive.
  const std::string printed = Admin(issue);
  // Captures the twelve digits that stand before "3 lives" in the command's output, which is how
  // the test learns the PIN.
  ASSERT_TRUE(std::regex_search(printed, card, std::regex(R"(\s([0-9]{12})\s+3 lives)"))) << printed;

  // Twelve digits like a real PIN, but not the one issued, so the refusal comes from the service.
  input().GetpinNumber("000000000000");
  input().Enter_RechargePin();
  AwaitCall();
  EXPECT_EQ(errorText(), "PIN verification failed!");
  // The key must be absent altogether: a refused card does not even write a zero.
  EXPECT_FALSE(GamePrefs().HasKey(prefs::kScratchCardRevives.key));

  // Closed by hand so that errorShown() below speaks only for the second attempt.
  input().ServiceErrorDialog->SetActive(false);
  input().GetpinNumber(card[1]);
  input().Enter_RechargePin();
  AwaitCall();
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(Purchase(), "you recived 3 lives from activating a scratch card");
  EXPECT_EQ(Stored(prefs::kScratchCardRevives), 2);
  EXPECT_EQ(Stored(prefs::kScratchCardRevivesGranted), 3);
}

TEST_F(Wallet, ADrawNumberEarnedInPlayBuysALifeAndWithoutOneTheServiceSaysSo) {
  // Lowers the score that earns a draw number from 500 to 20, so the 30 sent below is enough. The
  // base is set again after the restart and before Play, so the runner calls the restarted
  // service.
  RestartServiceWith({{"min_score = 500", "min_score = 20"}});
  UseBase(Base());
  Play();
  input().Click_VexapointsAndReplay();
  AwaitCall();
  EXPECT_EQ(LastCall(), (Call{"/v2/reviev/drawpoints", 406}));
  EXPECT_EQ(errorText(), "Sorry! No Vexa Tolvi Draw numbers to burn at this time");

  // A draw is open and an earlier run scored enough: one number is earned.
  AdminRequest open;
  open.group = "draw";
  open.action = "open";
  Admin(open);
  const std::string token = RebuildAccessToken(GamePrefs());
  // Plays an earlier run by direct requests on the same token, which leaves the runner's own scene
  // and session as they are.
  const HttpResponse started = Fetch(ServicePost(Base(), paths::kPlayStart, {}, token));
  const auto earlier = ReadReply<FromJsonOBStart>(started.body);
  ASSERT_TRUE(earlier) << started.body;
  const std::string session = earlier.record->play_session;
  // The hash covers the session and the score, so the 30 in the form and the 30 given to
  // EndOfPlayHash must change together.
  const HttpResponse ended =
      Fetch(ServicePost(Base(), std::string(paths::kPlayEndPrefix) + session,
                        {{std::string(fields::kScore), "30"},
                         {std::string(fields::kHash), EndOfPlayHash(SigningTextsOf(mSettings), session, 30)}},
                        token));
  ASSERT_EQ(ended.status, 200) << ended.body;

  input().ServiceErrorDialog->SetActive(false);
  input().Click_VexapointsAndReplay();
  AwaitCall();
  EXPECT_EQ(LastCall(), (Call{"/v2/reviev/drawpoints", 201}));
  EXPECT_FALSE(errorShown());
  EXPECT_EQ(Purchase(), "you recived 1 lives from using a Vexa draw point");
  // One life was granted and the revive at hand takes it, so 1 - 1 = 0 are stored.
  EXPECT_EQ(Stored(prefs::kDrawPointRevives), 0);
  EXPECT_EQ(Stored(prefs::kDrawPointRevivesGranted), 1);
}

TEST_F(Wallet, ACoinReviveIsReportedAndTheRunnerRises) {
  Play();
  ScoreManager::SetCoinCount(1500);
  input().FilterCoins();
  AwaitCall();
  EXPECT_EQ(LastCall(), (Call{"/v2/reviev/coins", 200}));
  // RiseUp counts the steps of the rise, and a value below 10 means it is under way.
  EXPECT_LT(LerpMover::Instance()->RiseUp(), 10);
  EXPECT_EQ(input().Revivals, "1");
}

class Reward : public Wallet {
 protected:
  // The spin wheel asks; steps until it has its answer.
  void Lookup() {
    // -1 means no answer yet, 0 no gift and 1 a gift. Without this reset an earlier answer would
    // end the wait at once.
    input().HasAtmGift = -1;
    input().RewardHit();
    ASSERT_TRUE(StepUntil([this] { return input().HasAtmGift != -1; }));
  }
};

TEST_F(Reward, AGiftOfTheServiceIsDataWithItsSize) {
  // A chance of 1.0 makes the service's draw certain, so the test does not depend on luck.
  RestartServiceWith({{"chance = 0.25", "chance = 1.0"}});
  UseBase(Base());
  Play();
  Lookup();
  EXPECT_EQ(input().HasAtmGift, 1);
  EXPECT_EQ(input().ID_Gift, GiftIDs::DATA);
  EXPECT_EQ(ScoreManager::TempInt, 0);
  EXPECT_TRUE(std::regex_match(ScoreManager::TempString, std::regex("(50|100|250|500) MB"))) << ScoreManager::TempString;
  const auto& calls = client().calls();
  // The play start, the nonce and the redeem call. The size is asserted first because the next
  // lines index into the list.
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ((Call{calls[1].path, calls[1].status}), (Call{"/v2/reward/redeem/nonce", 200}));
  EXPECT_EQ(calls[2].status, 200);
}

TEST_F(Reward, NoGiftFromTheServiceFallsBackToTheLocalDraw) {
  RestartServiceWith({{"chance = 0.25", "chance = 0.0"}});
  UseBase(Base());
  Play();
  Lookup();
  EXPECT_EQ(LastCall().second, 406);
  // The local draw is random, so either result is accepted; what matters is that the wheel got an
  // answer.
  EXPECT_TRUE(input().HasAtmGift == 0 || input().HasAtmGift == 1);
  if (input().HasAtmGift == 1) {
    EXPECT_NE(input().ID_Gift, GiftIDs::DATA) << "a local gift is never data";
  }
  EXPECT_FALSE(errorShown());
}

TEST_F(Reward, ANonceThatCannotBeHadForWantOfNetworkSaysSoAndLeavesTheWheelWaiting) {
  Play();
  InstallGameHttp(nullptr);
  mService.reset();
  // Lookup cannot be used here: it waits for the flag to leave -1, and this test expects it to
  // stay there.
  input().HasAtmGift = -1;
  input().RewardHit();
  ASSERT_TRUE(StepUntil([this] { return errorShown(); }));
  EXPECT_EQ(errorText(), "No Internet Connection! Please enable Data connection on your Phone and try again");
  EXPECT_EQ(input().HasAtmGift, -1);
  EXPECT_FALSE(retryShown());
}

}  // namespace
}  // namespace brisko
