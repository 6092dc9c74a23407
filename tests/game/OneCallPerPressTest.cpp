// Every button that starts a call to the game service, pressed twice in the
// scenes as the program wires them, against the real service: two presses
// in one frame, and two presses ten frames apart. The service's own access
// log counts the requests: one goes out, and what it buys or changes
// happens once.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/DevLogin.h"
#include "app/GameScenes.h"
#include "app/ServiceBase.h"
#include "engine/ar/ARCamera.h"
#include "engine/ar/ARCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/GameHttp.h"
#include "engine/net/HttpRequest.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/GameController.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/CountDown.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/WheelKeyHandler.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"
#include "tests/support/Waiting.h"
#include "tests/support/live_service/LiveService.h"

namespace brisko {
namespace {

// Kept without the leading zero, as the operator's commands and the outbox lookup take it;
// NumberTyped puts the zero in front, typing 0771234567.
constexpr const char* kMobile = "771234567";

// In the same frame, the second use comes before the engine has stepped at all. In the other
// timing, eight frames are stepped between two full presses, so the scene has had time to react to
// the first.
enum class Twice { kSameFrame, kTenFramesApart };

// Declared ahead because the two types need each other: PressCase holds functions that take the
// fixture, and the fixture takes PressCase as its parameter.
class OneCallPerPress;

// A button that starts a call: how its scene is brought to it, the request
// it sends (the start of its path), and the one effect it has. A control
// that is no button says how it is used twice.
struct PressCase {
  const char* name;
  // Runs before the begin mark, so the requests it makes itself are not counted.
  void (*arrange)(OneCallPerPress&);
  const char* button;  // under the canvas
  // Matched from the start of the path, so a trailing space makes it the whole path: "/v2/user "
  // does not count a request to "/v2/user/login/".
  const char* request;
  void (*check)(OneCallPerPress&);
  // Left null for a plain button, which the test then presses itself.
  void (*useTwice)(OneCallPerPress&, Twice) = nullptr;
};

// Brings the real service, the game's scenes and a driver together for one case. Its members are
// public, and the base's are opened with using-declarations, because the arranging and checking
// functions in the table are free functions.
class OneCallPerPress : public testing::LiveServiceTest,
                        public ::testing::WithParamInterface<std::tuple<PressCase, Twice>> {
 public:
  using LiveServiceTest::Admin;
  using LiveServiceTest::DeadBase;
  using LiveServiceTest::LogIn;
  using LiveServiceTest::mService;
  using LiveServiceTest::RestartServiceOn;
  using LiveServiceTest::RestartServiceWith;
  using LiveServiceTest::SettingsForThisService;
  using LiveServiceTest::Step;
  using LiveServiceTest::StepUntil;

  void SetUp() override {
    LiveServiceTest::SetUp();
    // A failed ASSERT in the base's SetUp returns from that function only, so without this check
    // the lines below would go on to use a service that may not be there.
    if (HasFatalFailure()) return;
    ARCamera::Reset();
    // The embedded service keeps its access log beside its database.
    mAccessLog = mDir / "service" / "access.log";
    // Copied now because some cases take the service down before they open their first scene, and
    // Open() still needs the path then.
    mOutbox = mService->smsOutbox();
    mSettings = SettingsForThisService();
    ScoreManager::isReview = false;
    mDriver = std::make_unique<UiDriver>(mEngine, 1.0f / 60);
  }
  void TearDown() override {
    // The driver refers to the engine, so it goes before the base class takes its own parts down.
    mDriver.reset();
    LiveServiceTest::TearDown();
  }

  // Loads a scene as the program does, every scene registered with the settings as they are now.
  void Open(SceneIndex scene) {
    // Scenes are registered once, at the first Open(). A case that restarts the service or changes
    // its address must therefore update mSettings before that call.
    if (!mRegistered) {
      RegisterGameScenes(mEngine.scenes(), mSettings,
                         [outbox = mOutbox](const std::string& digits) { return DevOutboxPin(outbox, digits); });
      mRegistered = true;
    }
    LoadGameState(GamePrefs());
    ASSERT_TRUE(mEngine.scenes().LoadNow(ToInt(scene)));
  }
  Scene& scene() { return *mEngine.scenes().active(); }
  // An object that exists under a hidden parent counts as not shown, and so does a path that finds
  // nothing.
  [[nodiscard]] bool Shown(const std::string& path) {
    const GameObject* object = mDriver->Find("Canvas/" + path);
    return object != nullptr && object->activeInHierarchy();
  }
  // Waits for a call a press started to end, and then for the scene to settle.
  void AwaitCalls() {
    // Held input is the sign that a call is running: once the scene takes input again, the call
    // has ended.
    ASSERT_TRUE(StepUntil([this] { return !InputHeld(scene()); })) << "a call a press started never ended";
    Step(5);
  }
  // A player presses once the button has faded in.
  void Press(const std::string& path) {
    GameObject* object = mDriver->Find("Canvas/" + path);
    ASSERT_NE(object, nullptr) << path;
    const Selectable* widget = object->GetComponent<Selectable>();
    // Steps the scene for up to two seconds until the widget takes presses. An object with no
    // Selectable has nothing to wait for and is pressed at once.
    ASSERT_TRUE(StepUntil([&] { return widget == nullptr || widget->IsInteractable(); }, 2)) << path;
    ASSERT_TRUE(mDriver->Press("Canvas/" + path)) << mDriver->lastError();
  }
  void Keys(const std::string& keypad, const std::string& text) {
    // Each character names its own key: "7" presses Key_7, and the underscore in NEW_NAME presses
    // Key__.
    for (char c : text) Press(keypad + "/Key_" + std::string(1, c));
  }
  [[nodiscard]] std::string Pin() const { return DevOutboxPin(mOutbox, kMobile); }
  InputManager& runnerInput() { return *scene().Find("InputManager")->GetComponent<InputManager>(); }
  // The output of an operator's command on the service's database.
  std::string AdminPrints(const std::string& args) {
    // The command's result comes back as a number only, so its output goes through a file, which
    // each call writes anew.
    const std::filesystem::path printed = mDir / "admin.txt";
    EXPECT_EQ(Admin(args + " | tee '" + printed.string() + "'"), 0) << args;
    std::ifstream in(printed);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The requests the service logged between two marks of the test's own.
  void Mark(const std::string& name) {
    // The request is made only for the line it leaves in the access log, so its reply is ignored.
    // Waiting until that line can be read back keeps a later count from reading the log before the
    // mark is in it.
    const std::string path = "/test-mark/" + name;
    (void)Fetch(HttpRequest::Get(Base() + path));
    ASSERT_TRUE(testing::PollUntil([&] { return AccessLog().find(path) != std::string::npos; }, std::chrono::seconds(5),
                                   "the access log writing the mark " + name));
  }
  // Sets the end mark itself, then counts the lines between the two marks that hold the path.
  // Earlier lines, such as a login made while arranging the case, are passed over because counting
  // starts at the begin mark.
  [[nodiscard]] int RequestsSinceMark(const std::string& start) {
    Mark("end");
    std::istringstream log(AccessLog());
    int count = 0;
    bool counting = false;
    for (std::string line; std::getline(log, line);) {
      if (line.find("/test-mark/begin") != std::string::npos) counting = true;
      if (line.find("/test-mark/end") != std::string::npos) counting = false;
      // The space in front ties the match to the beginning of the path, so "/draw/user" is not
      // found in the middle of a longer one.
      if (counting && line.find(" " + start) != std::string::npos) ++count;
    }
    return count;
  }
  // A run of `score` played to its end through the service, as the runner reports one.
  void EndARunScoring(int score) {
    // Talks to the service directly, with no scene involved: it starts a play, waits, then reports
    // the score under the session id that the start returned. The player must be logged in
    // already, since the token is rebuilt from the stored preferences.
    const std::string token = RebuildAccessToken(GamePrefs());
    const HttpResponse start = Fetch(ServicePost(Base(), paths::kPlayStart, {}, token));
    const auto session = ReadReply<FromJsonOBStart>(start.body);
    ASSERT_TRUE(start.status == 201 && session) << start.status << " " << start.body;
    // The service refuses a score made faster than a runner runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(score * 10 + 100));
    const std::string id = session.record->play_session;
    // The hash covers the session id and the score and uses the signing texts in mSettings, so
    // those must belong to the service now running.
    const Form form{{"score", std::to_string(score)}, {"hash", EndOfPlayHash(SigningTextsOf(mSettings), id, score)}};
    const HttpResponse end = Fetch(ServicePost(Base(), std::string(paths::kPlayEndPrefix) + id, form, token));
    ASSERT_EQ(end.status, 200) << end.body;
  }
  [[nodiscard]] std::string AccessLog() const {
    std::ifstream in(mAccessLog);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  GameSettings mSettings;
  std::unique_ptr<UiDriver> mDriver;
  std::filesystem::path mAccessLog;
  std::filesystem::path mOutbox;
  bool mRegistered = false;
};

// --- start-up and menu ----------------------------------------------------

// Opens `scene` while the service is down, waits for `failure` to show,
// then brings the service up where the scene looks for it.
void OpenWhileTheServiceIsDown(OneCallPerPress& t, SceneIndex scene, const std::string& failure, double seconds) {
  // The port is read from the end of the address, after its last colon, so that the service can
  // later be started on that same port.
  const std::string dead = t.DeadBase();
  const auto port = static_cast<std::uint16_t>(std::stoi(dead.substr(dead.rfind(':') + 1)));
  InstallGameHttp(nullptr);
  t.mService.reset();
  // Must come before Open(), which registers the scenes with these settings.
  UseServiceBase(t.mSettings, dead);
  t.Open(scene);
  ASSERT_TRUE(t.StepUntil([&] { return t.Shown(failure); }, seconds)) << failure;
  // The scene keeps the address it was opened with, so the retry reaches the service without the
  // scene being loaded again.
  t.RestartServiceOn(port);
}

void FailedReviewCheck(OneCallPerPress& t) { OpenWhileTheServiceIsDown(t, SceneIndex::kStartUp, "ServicesPanel", 0.5); }

// NumberTyped, PinTyped and NicknameTyped build on each other: each goes through the step before,
// presses that step's button, fills in its own panel and stops with its own button unpressed, as
// that press is the one under test.
void NumberTyped(OneCallPerPress& t) {
  t.Open(SceneIndex::kMainMenu);
  ASSERT_TRUE(t.StepUntil([&] { return t.Shown("PanelLanguage"); }));
  t.Press("PanelLanguage/ContinueButton");
  t.Keys("PanelInit/Keypad", std::string("0") + kMobile);
}

void PinTyped(OneCallPerPress& t) {
  NumberTyped(t);
  t.Press("PanelInit/OkButton");
  // The keypad is held while the login call runs, and the PIN is read from the outbox only once
  // that call is over.
  t.AwaitCalls();
  const std::string pin = t.Pin();
  ASSERT_FALSE(pin.empty());
  t.Keys("PanelEnterPin/Keypad", pin);
}

void NicknameTyped(OneCallPerPress& t) {
  PinTyped(t);
  t.Press("PanelEnterPin/PinSubmitButton");
  t.AwaitCalls();
  ASSERT_TRUE(t.Shown("PanelEnterName"));
  t.Keys("PanelEnterName/Keypad", "DOUBLE_TAP");
}

void MenuLoggedIn(OneCallPerPress& t) {
  t.LogIn(kMobile);
  t.Open(SceneIndex::kMainMenu);
  // These have to be out of the way before the begin mark, or a request of the menu's own could be
  // counted as the button's.
  t.Step(120);  // the menu's own calls at its start
}

// Enough for cases whose single request is all there is to prove; the test has counted it by then.
void NoError(OneCallPerPress& t) { EXPECT_FALSE(t.Shown("ServiceErrorDialog")); }

void RenameTyped(OneCallPerPress& t) {
  MenuLoggedIn(t);
  t.Press("ProfileBtn");
  t.Press("ProfileDialog/ProfilePanel/RenameButton");
  t.Keys("ProfileDialog/RenamePanel/Keypad", "NEW_NAME");
}

void OneLoginSms(OneCallPerPress& t) {
  NoError(t);
  EXPECT_TRUE(t.Shown("PanelEnterPin"));
}

void LoggedInOnce(OneCallPerPress& t) {
  EXPECT_FALSE(t.Shown("ServiceErrorDialog")) << "a second PIN would be refused";
  EXPECT_TRUE(t.Shown("PanelEnterName"));
  EXPECT_FALSE(t.Shown("PanelEnterPin"));
}

// --- the prize draw's claims --------------------------------------------------

// A draw in which the one number a low score earns wins `prize` rupees,
// run; the player (on a line with a wallet or not) has `claim` on show.
void PrizeWon(OneCallPerPress& t, int prize, bool wallet, const std::string& claim) {
  // A prize of 100 gives [0, 100, 0, 0, 0, 0, 0], which pays for one match and nothing else. The
  // lowered limits let the run of 20 below earn a number, where the usual minimum is 500.
  const std::string prizes = "prizes_by_matches = [0, " + std::to_string(prize) + ", 0, 0, 0, 0, 0]";
  t.RestartServiceWith({{"\nmin_score = 500", "\nmin_score = 10"},
                        {"\nhighest_number = 40", "\nhighest_number = 6"},
                        {"prizes_by_matches = [0, 0, 0, 100, 1000, 10000, 100000]", prizes}});
  if (t.HasFatalFailure()) return;
  // The service was restarted with other rules, so its settings are read again before the run is
  // signed and the scenes are registered.
  t.mSettings = t.SettingsForThisService();
  if (wallet) {
    ASSERT_EQ(t.Admin(std::string("subscriber add --mobile ") + kMobile + " --mobile-money"), 0);
  }
  t.LogIn(kMobile);
  // The order matters: the draw is opened, the run is scored while it is open, and only then is
  // the draw run.
  ASSERT_EQ(t.Admin("draw open --label 'Week 1'"), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // the service looks for the open draw each second
  t.EndARunScoring(20);
  if (t.HasFatalFailure()) return;
  ASSERT_EQ(t.Admin("draw run"), 0);
  MenuLoggedIn(t);
  t.Press("Panelpaly/VexatolviButton");
  t.AwaitCalls();
  t.Press("VexaTolviDialog/RedeemPrizesButton");
  const Selectable* button = t.mDriver->Find("Canvas/VexaTolviDialog/" + claim)->GetComponent<Selectable>();
  // The dialog's button fades in, and a press before that would not be taken.
  ASSERT_TRUE(t.StepUntil([&] { return button->IsInteractable(); }, 2)) << claim << " never faded in";
}

// The sum and the wallet decide which claim is offered: 100 without a wallet gives the reload, 100
// with one gives the PIN, and 6000 gives the large claim.
void ReloadPrizeWon(OneCallPerPress& t) { PrizeWon(t, 100, false, "panelNormal/ReloadBillButton"); }
void WalletPrizeWon(OneCallPerPress& t) { PrizeWon(t, 100, true, "panelPockra/SendPinButton"); }
void LargePrizeWon(OneCallPerPress& t) { PrizeWon(t, 6000, false, "panelLarge/LargeClaimButton"); }

// Looks at both sides: the dialog shows the success panel and no error, and the service's own
// record of the draw has the sum as claimed.
void ClaimedOnce(OneCallPerPress& t, const char* success, int rupees) {
  EXPECT_TRUE(t.Shown(std::string("VexaTolviDialog/") + success));
  EXPECT_FALSE(t.Shown("VexaTolviDialog/errorPanel"));
  EXPECT_NE(t.AdminPrints("draw show").find("Rs. " + std::to_string(rupees) + " claimed"), std::string::npos);
}

// A second reload of 100 would leave more than Rs. 100.00 on the line.
void ReloadedOnce(OneCallPerPress& t) {
  ClaimedOnce(t, "panelNormalRedeemBill", 100);
  EXPECT_NE(t.AdminPrints(std::string("balance show --mobile ") + kMobile).find("balance Rs. 100.00"), std::string::npos)
      << "one reload";
}

void PaidToTheWalletOnce(OneCallPerPress& t) { ClaimedOnce(t, "panelNormalRedeemPINSuccess", 100); }

void RecordedForPayingByHandOnce(OneCallPerPress& t) {
  ClaimedOnce(t, "panelLarge", 6000);
  const std::string shown = t.AdminPrints("draw show");
  const std::string line = "large prize to pay by hand";
  const std::size_t first = shown.find(line);
  EXPECT_NE(first, std::string::npos) << shown;
  // The search goes on one character past the first hit, so a second entry anywhere after it fails
  // the test. Had there been no first hit, npos + 1 wraps to 0 and the whole text is searched
  // again.
  EXPECT_EQ(shown.find(line, first + 1), std::string::npos) << shown;
}

// --- the runner -------------------------------------------------------------

// Logged in, the run under way, then over: the revive offer is up.
void RunOver(OneCallPerPress& t) {
  t.LogIn(kMobile);
  ScoreManager::tuteOn = false;
  // The count starts at 1, so one revive paid with coins takes it to 2, as RevivedForOneCoinPrice
  // expects.
  ScoreManager::SetCoinReviveCount(1);
  t.Open(SceneIndex::kRunner);
  ASSERT_TRUE(t.StepUntil([&] { return !t.runnerInput().firstStart(); }, 8)) << "the run never started";
  // Ending the run by a direct call means that no hurdle has to be met, so the moment does not
  // depend on the course.
  LerpMover::Instance()->GameOverUI();
  t.Step();
}

void RunnerStartFailed(OneCallPerPress& t) {
  // The login needs the service, so it is done before the service is taken down.
  t.LogIn(kMobile);
  OpenWhileTheServiceIsDown(t, SceneIndex::kRunner, "ServiceErrorDialog", 5);
}

void CountdownOn(OneCallPerPress& t) {
  NoError(t);
  EXPECT_TRUE(t.runnerInput().countDown->enabled());
}

void CoinsInTheBank(OneCallPerPress& t) {
  RunOver(t);
  ScoreManager::SetRemainingCoinCount(5000);
  ScoreManager::SetCoinCount(0);
}

// One revive costs 1000 of the 5000 coins and leaves 4000; a second charge would leave less.
void RevivedForOneCoinPrice(OneCallPerPress& t) {
  EXPECT_EQ(ScoreManager::RemainingCoinCount(), 4000);
  EXPECT_EQ(t.runnerInput().Revivals, "1");
  EXPECT_EQ(ScoreManager::CoinReviveCount(), 2);
}

void DrawPointAsked(OneCallPerPress& t) {
  RunOver(t);
  t.runnerInput().FilterVexaTolvi();
}

// No draw was opened for this player, so there is no number to give up. The one effect is the
// refusal, and no revive is counted.
void RefusedOnce(OneCallPerPress& t) {
  EXPECT_EQ(t.runnerInput().ServiceErrorMsgTXT->text, "Sorry! No Vexa Tolvi Draw numbers to burn at this time");
  EXPECT_EQ(ScoreManager::DrawPointReviveCount(), 0);
}

// The line gets a credit of 100 and the pack of 49 is chosen, which leaves 51 if it is charged
// once and 2 if it is charged twice.
void PackChosen(OneCallPerPress& t) {
  ScoreManager::isPrepaid = true;
  RunOver(t);
  ASSERT_EQ(t.Admin(std::string("balance credit --mobile ") + kMobile + " --amount 100"), 0);
  t.runnerInput().FilterDataPackage();
  t.runnerInput().Get_PackageValue_49(true);
}

void OnePackBought(OneCallPerPress& t) {
  // The pack grants two lives and the revive on offer uses one of them at once, so one is left in
  // the count.
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kDataPackRevivesGranted), 2);
  EXPECT_EQ(ScoreManager::DataPackReviveCount(), 1) << "one of the two lives is the revive on offer";
  EXPECT_NE(t.AdminPrints(std::string("balance show --mobile ") + kMobile).find("balance Rs. 51.00"), std::string::npos)
      << "charged once";
}

void CardTyped(OneCallPerPress& t) {
  ScoreManager::isPrepaid = true;
  const std::string printed = t.AdminPrints("card issue --count 1 --lives 3");
  // Picks the twelve-digit card number out of the printed text, accepting it only when "3 lives"
  // follows; the bracketed part is what card[1] holds below.
  std::smatch card;
  ASSERT_TRUE(std::regex_search(printed, card, std::regex(R"(\s([0-9]{12})\s+3 lives)"))) << printed;
  RunOver(t);
  t.runnerInput().FilterRechargeCard();
  t.runnerInput().GetpinNumber(card[1]);
}

void OneCardUsed(OneCallPerPress& t) {
  NoError(t);
  // The card's three lives less the one used for this revive leave two.
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kScratchCardRevives), 2);
  EXPECT_EQ(GetPref(GamePrefs(), prefs::kScratchCardRevivesGranted), 3);
}

// The pause panel is switched on by hand over a run that has already ended, with the game-over
// panel hidden first so that the two are not up together.
void Paused(OneCallPerPress& t) {
  RunOver(t);
  LerpMover::Instance()->wiring().GameOverPanel->SetActive(false);
  t.scene().Find("Canvas/PanelPause")->SetActive(true);
}

void InTheMenu(OneCallPerPress& /*t*/) {
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kMainMenu));
}

void OnTheScoreScreen(OneCallPerPress& /*t*/) {
  EXPECT_EQ(SceneManager::ActiveScene()->buildIndex(), ToInt(SceneIndex::kScoreScreen));
}

// A cash machine met in the run, every lookup giving a gift.
void WheelUp(OneCallPerPress& t) {
  // A chance of 1 takes the luck out of the lookup. The restart comes before Open(), so the scenes
  // are registered with the new service's settings.
  t.RestartServiceWith({{"\nchance = 0.25", "\nchance = 1"}});
  if (t.HasFatalFailure()) return;
  t.mSettings = t.SettingsForThisService();
  t.LogIn(kMobile);
  ScoreManager::tuteOn = false;
  t.Open(SceneIndex::kRunner);
  ASSERT_TRUE(t.StepUntil([&] { return !t.runnerInput().firstStart(); }, 8)) << "the run never started";
  // The machine is hit by a direct call, so the run need not meet one on its course.
  LerpMover::Instance()->HitATM();
  t.Step();
}

// The key dropped on the lock twice: in one frame (two drops reach the key),
// or dragged there again ten frames later, where the lock has opened.
void KeyIntoTheLockTwice(OneCallPerPress& t, Twice twice) {
  // In the same frame the key's drop handler is called twice with no step between. Otherwise the
  // driver drags the key twice, and the second result is ignored because the key may no longer be
  // there to drag.
  const std::string key = "Canvas/WheelPanel/Key";
  const std::optional<Vector2> lock = t.mDriver->ScreenCenter("Canvas/WheelPanel/Lock");
  ASSERT_TRUE(lock.has_value());
  if (twice == Twice::kSameFrame) {
    auto& handler = *t.mDriver->Find(key)->GetComponent<WheelKeyHandler>();
    PointerEventData drop;
    drop.position = *lock;
    drop.dragging = true;
    handler.OnEndDrag(drop);
    handler.OnEndDrag(drop);
    t.Step();
  } else {
    ASSERT_TRUE(t.mDriver->Drag(key, *lock)) << t.mDriver->lastError();
    t.Step(8);
    (void)t.mDriver->Drag(key, *lock);
  }
}

// The service's ledger is the witness here: each gift is a line beginning with "grant ", and two
// of them would mean that the second drop was paid as well.
void OneGiftGranted(OneCallPerPress& t) {
  NoError(t);
  std::istringstream ledger(t.AdminPrints(std::string("ledger show --mobile ") + kMobile));
  int grants = 0;
  for (std::string line; std::getline(ledger, line);) grants += line.starts_with("grant ") ? 1 : 0;
  EXPECT_EQ(grants, 1);
}

// --- the marker game ----------------------------------------------------------

void MarkerGameOver(OneCallPerPress& t) {
  t.LogIn(kMobile);
  t.Open(SceneIndex::kArMarkerGame);
  GameController& flow = *GameController::Instance();
  // The camera comes on once the play has started, and only then is there a play to end.
  ASSERT_TRUE(t.StepUntil([&] { return flow.arCamera->enabled(); })) << "the play never started";
  SetPref(GamePrefs(), prefs::kDiamondBank, 4);
  flow.arController->score = 4;
  flow.arController->diamonds = 3;
  flow.arController->EndGame();
}

// Nobody logged in: the service refuses the start; then the player logs in.
void MarkerStartRefused(OneCallPerPress& t) {
  t.Open(SceneIndex::kArMarkerGame);
  ASSERT_TRUE(t.StepUntil([&] { return t.Shown("ServiceErrorDialog"); }));
  // Logging in after the refusal makes the retry the first start that the service can accept.
  t.LogIn(kMobile);
}

void MarkerPlayStarted(OneCallPerPress& t) {
  NoError(t);
  EXPECT_TRUE(GameController::Instance()->arCamera->enabled());
}

// The bank held 4 and the play brought 3, which makes 7; banked twice, it would be 10.
void DiamondsBankedOnce(OneCallPerPress& /*t*/) { EXPECT_EQ(GetPref(GamePrefs(), prefs::kDiamondBank), 7); }

// Each row gives the test's name, how to get to the button, the button, the request to count and
// the effect to check. WheelKey alone fills the last field, because a key that is dragged has no
// click to repeat.
const PressCase kCases[] = {
    {"StartUpRetry", FailedReviewCheck, "ServicesPanel/RetryButton", "/v3/v1/xyz", NoError},
    {"LoginOk", NumberTyped, "PanelInit/OkButton", "/v2/user ", OneLoginSms},
    {"PinOk", PinTyped, "PanelEnterPin/PinSubmitButton", "/v2/user/login/", LoggedInOnce},
    {"NicknameOk", NicknameTyped, "PanelEnterName/OkButton", "/v2/user/name ", NoError},
    {"RenameOk", RenameTyped, "ProfileDialog/RenamePanel/RenameOkButton", "/v2/user/name ", NoError},
    {"PrizeDraw", MenuLoggedIn, "Panelpaly/VexatolviButton", "/draw/user", NoError},
    {"Leaderboard", MenuLoggedIn, "LeaderboardBtn", "/v2/play/leaderboard", NoError},
    {"DailyLeaderboard", MenuLoggedIn, "DailyLeaderboardBtn", "/v2/challenge/dailyleaderboard/", NoError},
    {"RunnerStartRetry", RunnerStartFailed, "ServiceErrorDialog/RetryButton", "/v2/play ", CountdownOn},
    {"ReviveWithCoins", CoinsInTheBank, "PanelGameOver/FilterCoins", "/v2/reviev/coins", RevivedForOneCoinPrice},
    {"DrawPointConfirm", DrawPointAsked, "PanelDrawpointDialog/ConfirmButton", "/v2/reviev/drawpoints", RefusedOnce},
    {"DataPackConfirm", PackChosen, "PanelEnterPackDialog/ConfirmButton", "/v2/reviev/activate", OnePackBought},
    {"ScratchCardConfirm", CardTyped, "PanelEnterPinDialog/ConfirmButton", "/v2/reviev/cards", OneCardUsed},
    {"RunnerHome", Paused, "PanelPause/HomeButton", "/v2/play/end/", InTheMenu},
    {"RunnerScore", RunOver, "PanelGameOver/ScoreButton", "/v2/play/end/", OnTheScoreScreen},
    {"WheelKey", WheelUp, "WheelPanel/Key", "/v2/reward/redeem/nonce", OneGiftGranted, KeyIntoTheLockTwice},
    {"PrizeClaimAsReload", ReloadPrizeWon, "VexaTolviDialog/panelNormal/ReloadBillButton", "/draw/redeem/", ReloadedOnce},
    {"PrizeClaimToTheWallet", WalletPrizeWon, "VexaTolviDialog/panelPockra/SendPinButton", "/draw/redeem/",
     PaidToTheWalletOnce},
    {"LargePrizeClaim", LargePrizeWon, "VexaTolviDialog/panelLarge/LargeClaimButton", "/draw/redeem/",
     RecordedForPayingByHandOnce},
    {"MarkerGameStartRetry", MarkerStartRefused, "ServiceErrorDialog/RetryButton", "/v2/play ", MarkerPlayStarted},
    {"MarkerGameHome", MarkerGameOver, "GameOverPanel/HomeButton", "/v2/play/end/", DiamondsBankedOnce},
    {"MarkerGameReplay", MarkerGameOver, "GameOverPanel/ReplayButton", "/v2/play/end/", DiamondsBankedOnce},
};

// Arranges the case, marks the log, uses the control twice in the chosen way, waits for the call
// to end, then counts the requests and checks the effect.
TEST_P(OneCallPerPress, SendsOneRequestAndHasOneEffect) {
  const auto& [c, twice] = GetParam();
  c.arrange(*this);
  // A failed ASSERT inside arrange leaves only that function, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  Mark("begin");
  GameObject* object = mDriver->Find(std::string("Canvas/") + c.button);
  ASSERT_NE(object, nullptr) << c.button;
  ASSERT_TRUE(object->activeInHierarchy()) << c.button << " is not on show";
  if (c.useTwice != nullptr) {
    c.useTwice(*this, twice);
    if (HasFatalFailure()) return;
  } else if (twice == Twice::kSameFrame) {
    // Calling the click handlers directly, with no frame between, means that nothing in the scene
    // can cover or disable the button in time; the handlers themselves must drop the second press.
    const Button& button = *object->GetComponent<Button>();
    button.onClick.Invoke();
    button.onClick.Invoke();
    Step();
  } else {
    ASSERT_TRUE(mDriver->Press(std::string("Canvas/") + c.button)) << mDriver->lastError();
    Step(8);
    // The second press may find the button covered or gone: then a player's finger meets what is there.
    (void)mDriver->Press(std::string("Canvas/") + c.button);
  }
  AwaitCalls();
  Step(90);  // past the call's second of settling and any scene it loads
  // On a failure the whole access log is printed, so the extra or missing request can be seen.
  EXPECT_EQ(RequestsSinceMark(c.request), 1) << AccessLog();
  c.check(*this);
}

// Gives names such as LoginOk_SameFrame. GoogleTest needs them unique and made of letters, digits
// and underscores, so the names in kCases must be too.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<PressCase, Twice>>& info) {
  return std::string(std::get<0>(info.param).name) +
         (std::get<1>(info.param) == Twice::kSameFrame ? "_SameFrame" : "_TenFramesApart");
}

// Every row runs in both timings, so the 22 cases make 44 tests.
INSTANTIATE_TEST_SUITE_P(EveryCallStartingButton, OneCallPerPress,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Twice::kSameFrame, Twice::kTenFramesApart)),
                         CaseName);

}  // namespace
}  // namespace brisko
