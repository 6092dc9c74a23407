/*
 * Runs the main menu's requests to the game service and turns each answer into panels, labels,
 * stored preferences and shared score state. A public method starts a task; the task builds the
 * request, waits for the reply and hands it to a matching reply handler, which decides by status
 * and content. Logging in is a chain: the number is remembered for the PIN request, the PIN reply
 * brings the token, and the nickname step or an existing name completes it. Later calls send that
 * token, and a reply that refuses it ends the login and loads the menu again. The daily
 * leaderboard also keeps a day and a page between calls, so its arguments are steps and not
 * positions.
 */
#include "game/menu/client/ServicesManagerClient.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/common/analytics/AnalyticsTool.h"
#include "game/common/client/PressedCall.h"
#include "game/common/client/ReplyRecord.h"
#include "game/common/client/ServiceCall.h"
#include "game/common/client/ServiceErrorPanel.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/SignedOut.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/texts/TextTable.h"
#include "game/menu/OTPManager.h"
#include "game/menu/UIManager.h"
#include "protocol/FormEncoding.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"

namespace brisko {

namespace {

using ErrorCodes = ServicesManager::ErrorCodes;
using ServiceNames = ServicesManager::ServiceNames;

// Used for the offset sent to the service, the cap on rows shown and the test for a further page,
// so the three stay in step.
constexpr int kDailyRowsPerPage = 20;
// Passed as the date when only the page should change. It is an ordinary number in the same
// argument as the day steps, so no real step may have this value.
constexpr int kKeepDay = -10;
constexpr int kMegabytesShownAsSuch = 1000;

// The error texts follow the codes' order in the text table.
static_assert(static_cast<int>(TextKey::kMenuErrorIncorrectPin) - static_cast<int>(TextKey::kMenuErrorNetwork) ==
              static_cast<int>(ErrorCodes::IncorrectPIN));
// The assertion above compares one pair only. Two codes swapped among the others would still
// compile and show each other's text, so a new code needs its text at the same place in the table.
TextKey ErrorText(ErrorCodes er) {
  return static_cast<TextKey>(static_cast<int>(TextKey::kMenuErrorNetwork) + static_cast<int>(er));
}

// What a call that got no usable answer tells the player: no answer at all
// is the network's fault, anything else is the service's.
ErrorCodes FailureOf(const HttpResponse& reply) {
  // The status is not consulted here; handlers that know a more exact reason for a status pick it
  // themselves and use this for the rest.
  return reply.networkFailure ? ErrorCodes::Network : ErrorCodes::Worng;
}

// A button that is not wired is skipped, so callers can pass the fields without checking them.
void SetInteractable(Button* button, bool on) {
  if (button != nullptr) button->interactable = on;
}

// Falls back to the game's own font set when no menu instance exists, so texts can still be shown
// without one.
FontSet MenuFonts() { return UIManager::Instance() != nullptr ? UIManager::Instance()->Fonts() : FontSet::Game(); }

// A row's label `index`: the label of the row's child at that place.
Label* RowLabel(Transform& row, std::size_t index) {
  // A row with fewer children gives null, which SetRowLabel treats as nothing to write.
  if (index >= row.children().size()) return nullptr;
  return row.children()[index]->gameObject().GetComponent<Label>();
}

void SetRowLabel(Transform& row, std::size_t index, std::string text) {
  if (Label* label = RowLabel(row, index)) label->text = std::move(text);
}

// The last blank-separated word of a location ("Colombo 07" -> "07").
std::string LastWord(const std::string& location) {
  // A location without a blank is returned whole, and one that ends in a blank gives an empty
  // string.
  const std::size_t blank = location.find_last_of(' ');
  return blank == std::string::npos ? location : location.substr(blank + 1);
}

// The limit itself still counts as megabytes: 1000 gives "1000 MB". Above it the cast drops the
// fraction and does not round, so 2500 becomes 2.5 and shows as "2 GB".
std::string RewardText(std::int32_t megabytes) {
  if (megabytes <= kMegabytesShownAsSuch) return std::to_string(megabytes) + " MB";
  return std::to_string(static_cast<std::int32_t>(megabytes * 0.001)) + " GB";
}

}  // namespace

// Has to run before the first call, since the requests take their base address and the health path
// from these fields when they are built.
void ServicesManagerClient::UseSettings(const GameSettings& settings) {
  URL_TXT = settings.URL_TXT;
  URL_TXT_Debug = settings.URL_TXT_Debug;
  HealthPath = settings.HealthPath;
  CorporateUssdCode = settings.CorporateUssdCode;
}

// Brings back the name, number and token of an earlier login, so calls that need the token can be
// sent without a new PIN.
void ServicesManagerClient::Awake() {
  const PreferenceStore& store = GamePrefs();
  mNickName = GetPref(store, prefs::kNickName);
  mMobileNumber = GetPref(store, prefs::kMobileNumber);
  mToken = RebuildAccessToken(store);
}

void ServicesManagerClient::ShowLoading(bool shown) { ShowIfWired(LoadingAnimation, shown); }

// --- login and profile -------------------------------------------------------

// The calls a press starts: while one runs the menu takes no press.
void ServicesManagerClient::UserLogin(const std::string& mobile) {
  StartPressedCall(*this, UserLoginServiceCall(mobile));
}

// The text is taken by value because the task goes on after its caller has returned; a reference
// could outlive the caller's string during the wait.
Task ServicesManagerClient::UserLoginServiceCall(std::string mobile) {
  ShowLoading(true);
  // Kept before the reply is known: the PIN request puts this number in its path, the PIN reply is
  // compared with it, and CompleteLogin stores it.
  mMobileNumber = mobile;
  const Form form{{std::string(fields::kMobile), mobile}};
  HttpResponse reply;
  co_await SendServiceCall(ServicePost(URL_TXT, paths::kLogin, form, kNoToken),
                           {.startLine = "UserLoginServiceCall", .replyLog = ReplyLog::kStatusAndBody}, reply);
  OnLoginReply(reply);
  ShowLoading(false);
}

void ServicesManagerClient::OnLoginReply(const HttpResponse& reply) {
  // A network failure is mapped to 0, which no case lists, so it reaches the default branch and
  // FailureOf reports it as the network's, whatever the status field holds.
  switch (reply.networkFailure ? 0 : reply.status) {
    case 201:
      // A 201 alone is not enough: without a readable record neither flag is changed and the
      // general error is shown. The flags go both to the running game and to the preferences,
      // there as 1 or 0.
      if (const auto line = RecordOf<FromJsonOBMobile>(reply, 201)) {
        ScoreManager::isPrepaid = line->isPrepaid;
        ScoreManager::isPostpaid = line->isPostpaid;
        SetPref(GamePrefs(), prefs::kPrepaid, line->isPrepaid ? 1 : 0);
        SetPref(GamePrefs(), prefs::kPostpaid, line->isPostpaid ? 1 : 0);
      } else {
        CallServiceErrorDialog(ErrorCodes::Worng, ServiceNames::undefined);
      }
      return;
    case 400: CallServiceErrorDialog(ErrorCodes::WrongNumber, ServiceNames::undefined); return;
    case 403: CallServiceErrorDialog(ErrorCodes::wrongCode, ServiceNames::undefined); return;
    case 451: CallServiceErrorDialog(ErrorCodes::CopPack, ServiceNames::undefined); return;
    case 500: {
      // The service reports its rate limit inside a 500, with the real status in the body. A 500
      // whose record says 429 shows the rate-limit text; another number, or no readable record,
      // shows the general one.
      const auto limit = RecordOf<RateLimitCheck>(reply, 500);
      CallServiceErrorDialog(limit && limit->status == 429 ? ErrorCodes::RateLimit : ErrorCodes::Worng,
                             ServiceNames::undefined);
      return;
    }
    default: CallServiceErrorDialog(FailureOf(reply), ServiceNames::undefined);
  }
}

void ServicesManagerClient::EnterPin(const std::string& pin) { StartPressedCall(*this, EnterPinServiceCall(pin)); }

Task ServicesManagerClient::EnterPinServiceCall(std::string code) {
  ShowLoading(true);
  // The number is typed text: escaped, it stays one path segment.
  const std::string path = std::string(paths::kPinPrefix) + UrlEncode(mMobileNumber);
  const Form form{{std::string(fields::kCode), code},
                  {std::string(fields::kGiveThisMan), std::string(fields::kGiveThisManValue)}};
  HttpResponse reply;
  // The reply carries the access token: it never reaches the log.
  co_await SendServiceCall(ServicePost(URL_TXT, path, form, kNoToken),
                           {.startLine = "EnterPinServiceCall(string code)", .replyLog = ReplyLog::kNothing}, reply);
  OnPinReply(reply);
  ShowLoading(false);
}

void ServicesManagerClient::OnPinReply(const HttpResponse& reply) {
  if (reply.networkFailure || reply.status != 200) {
    // Starts from the general reason and narrows it only if an answer came: 401 means a wrong PIN
    // and 403 a blocked player.
    ErrorCodes refusal = FailureOf(reply);
    if (!reply.networkFailure && reply.status == 401) refusal = ErrorCodes::IncorrectPIN;
    if (!reply.networkFailure && reply.status == 403) refusal = ErrorCodes::UserBlocked;
    CallServiceErrorDialog(refusal, ServiceNames::undefined);
    if (oTPManager != nullptr) oTPManager->reduceAttempt();
    return;
  }
  const auto account = RecordOf<FromJsonOBtoken>(reply, 200);
  // The PIN panel is hidden only further down, so after a 200 without a readable account it stays
  // as it was and no token is changed.
  if (!account) {
    CallServiceErrorDialog(ErrorCodes::Worng, ServiceNames::undefined);
    return;
  }
  // Set and stored before the nickname is looked at, because the nickname request and the calls
  // started by CompleteLogin send this token.
  mToken = account->token;
  StoreAccessToken(GamePrefs(), mToken);
  // A player without a nickname still has the number as the name: as typed,
  // or as the service keeps it (without a leading 0 or 94).
  const bool noNickname = account->name == mMobileNumber ||
                          (!account->mobile.empty() && account->name == account->mobile);
  ShowIfWired(PanelEnterPin, false);
  // For example, with 0712 typed and both name and mobile given as 712, the first comparison fails
  // but the second matches, so the name panel opens. Login is then completed by OnNameReply; a
  // player with a real nickname skips that step.
  if (noNickname) {
    ShowIfWired(PanelEnterName);
  } else {
    CompleteLogin(account->name);
  }
}

void ServicesManagerClient::UserName(const std::string& name) { StartPressedCall(*this, UserNameServiceCall(name)); }

// The name is a copy held by the task, since it is needed again after the wait: the handler stores
// the name that was sent, not one read from the reply.
Task ServicesManagerClient::UserNameServiceCall(std::string name) {
  ShowLoading(true);
  const Form form{{std::string(fields::kName), name}};
  HttpResponse reply;
  co_await SendServiceCall(ServicePost(URL_TXT, paths::kNickname, form, mToken), {.startLine = "UserNameServiceCall"},
                           reply);
  OnNameReply(reply, name);
  ShowLoading(false);
}

namespace {

// The nickname and the rename answer alike when refused.
ErrorCodes NameRefusal(const HttpResponse& reply) {
  // Tested first so that a status is interpreted only when an answer arrived.
  if (reply.networkFailure) return ErrorCodes::Network;
  if (reply.status == 400) return ErrorCodes::UnacceptedName;
  if (reply.status == 403) return ErrorCodes::NameAlreadyTaken;
  return ErrorCodes::Worng;
}

// Only 202 counts as accepted; even a 200 would be handled as a refusal and end in the general
// error.
bool NameAccepted(const HttpResponse& reply) { return !reply.networkFailure && reply.status == 202; }

}  // namespace

void ServicesManagerClient::OnNameReply(const HttpResponse& reply, const std::string& name) {
  // Checked before the name's own refusals, so that a token the service no longer takes leads back
  // to the login and not to a message about the name.
  if (LoggedOutBy(reply)) return;
  if (!NameAccepted(reply)) {
    CallServiceErrorDialog(NameRefusal(reply), ServiceNames::undefined);
    return;
  }
  CompleteLogin(name);
  ShowIfWired(PanelEnterName, false);
  // Sent only on this path, so a player whose account already had a nickname logs in without a
  // registration event.
  AnalyticsTool::CallAnalyticsEvent("Registration", "Successful Registration");
}

void ServicesManagerClient::UserReName(const std::string& name) {
  StartPressedCall(*this, UserReNameServiceCall(name));
}

Task ServicesManagerClient::UserReNameServiceCall(std::string name) {
  ShowLoading(true);
  const Form form{{std::string(fields::kName), name}};
  HttpResponse reply;
  co_await SendServiceCall(ServicePost(URL_TXT, paths::kNickname, form, mToken), {.startLine = "UserReNameServiceCall"},
                           reply);
  OnReNameReply(reply, name);
  ShowLoading(false);
}

void ServicesManagerClient::OnReNameReply(const HttpResponse& reply, const std::string& name) {
  if (LoggedOutBy(reply)) return;
  if (!NameAccepted(reply)) {
    CallServiceErrorDialog(NameRefusal(reply), ServiceNames::undefined);
    return;
  }
  // The field and the preference change together, and only after acceptance, so a refused name
  // leaves the old one in both. Unlike a first nickname, a rename does not repeat the login steps.
  mNickName = name;
  SetPref(GamePrefs(), prefs::kNickName, name);
  ShowIfWired(ProfilePanel);
}

// Reached from the PIN reply when the account has a nickname, and from the nickname reply
// otherwise. In both cases mToken and mMobileNumber must already be set, as the number is stored
// here and the two calls at the end send the token.
void ServicesManagerClient::CompleteLogin(const std::string& name) {
  mNickName = name;
  PreferenceStore& store = GamePrefs();
  SetPref(store, prefs::kNickName, name);
  SetPref(store, prefs::kMobileNumber, mMobileNumber);
  SetPref(store, prefs::kFirstLogin, 1);
  SetPref(store, prefs::kFirstLoginX, 1);
  SetPref(store, prefs::kFirstLoginXX, 1);
  for (GameObject* shown : {PanelLanguage, ProfileBtn, LeaderBoardBtn, SettingsBtn, DailyLeaderBoardBtn})
    ShowIfWired(shown);
  GetDrawVexaPointsServiceCall();
  DailyChallengeServiceCall();
}

// --- the version check -------------------------------------------------------

void ServicesManagerClient::CheckVersion(bool st) { StartTask(UserHealthServiceCall(st)); }

Task ServicesManagerClient::UserHealthServiceCall(bool st) {
  ShowLoading(true);
  // Remembered so that RefreshService can repeat the check with the same choice after a failure.
  mTemBoolVal_0 = st;
  HttpRequest request = ServiceGet(URL_TXT, HealthPath, kNoToken);
  AddFormContentType(request);
  HttpResponse reply;
  co_await SendServiceCall(std::move(request), {.startLine = "UserHealthServiceCall", .replyLog = ReplyLog::kNothing},
                           reply);
  OnVersionReply(reply, st);
  ShowLoading(false);
}

void ServicesManagerClient::OnVersionReply(const HttpResponse& reply, bool st) {
  const auto health = RecordOf<FromJsonOBHealth>(reply, 200);
  // Naming the version check in the error is what makes a retry possible; the other errors raised
  // here pass undefined.
  if (!health) {
    CallServiceErrorDialog(FailureOf(reply), ServiceNames::versionChk);
    return;
  }
  // Returns before the calls below, so a build that must be updated does not go on to load the
  // points and the challenge. The blocking text is looked up in English whatever language is
  // chosen.
  if (health->force_update) {
    if (UIManager* menu = UIManager::Instance()) {
      menu->CallBlockker(std::string(LookUpText(TextKey::kPleaseUpdate, LanguageId::kEnglish)->text));
    }
    return;
  }
  // The caller decides with st whether a passed check also loads the token-bound data of the menu.
  if (st) {
    GetDrawVexaPointsServiceCall();
    DailyChallengeServiceCall();
  }
}

// --- leaderboards ------------------------------------------------------------

void ServicesManagerClient::GetLeaderBoard() { StartPressedCall(*this, LeaderBoardServiceCall()); }

Task ServicesManagerClient::LeaderBoardServiceCall() {
  ShowLoading(true);
  HttpResponse reply;
  co_await SendServiceCall(ServiceGet(URL_TXT, paths::kLeaderboard, mToken),
                           {.startLine = "LeaderBoardServiceCall()", .replyLog = ReplyLog::kNothing}, reply);
  OnLeaderBoardReply(reply);
  ShowLoading(false);
}

void ServicesManagerClient::OnLeaderBoardReply(const HttpResponse& reply) {
  if (LoggedOutBy(reply)) return;
  if (reply.networkFailure || reply.status != 200) {
    CallServiceErrorDialog(FailureOf(reply), ServiceNames::undefined);
    return;
  }
  // The body is read directly here so that the reason for an unreadable reply can be logged before
  // the player gets the general error.
  const ReplyRead<FromJsonOBLeaderBoard> read = ReadReply<FromJsonOBLeaderBoard>(reply.body);
  if (!read) {
    LogError("leaderboard reply: " + read.error);
    CallServiceErrorDialog(ErrorCodes::Worng, ServiceNames::undefined);
    return;
  }
  const FromJsonOBLeaderBoard& board = *read.record;
  if (CurrentUserName != nullptr) CurrentUserName->text = GetPref(GamePrefs(), prefs::kNickName);
  if (CurrentUserHighScore != nullptr) CurrentUserHighScore->text = std::to_string(board.currentScore);
  // The preference is filled from HighScore() after the set, so what is stored is the value
  // ScoreManager holds and not the reply's number directly.
  ScoreManager::SetHighScore(board.currentScore);
  SetPref(GamePrefs(), prefs::kHighScore, ScoreManager::HighScore());
  LogInfo("Okay");
  if (Panel == nullptr) return;
  // Bounded by both the wired rows and the entries, so neither index runs past its list. With 10
  // rows and 7 entries, k goes from 0 to 6 and the last three rows are not touched.
  const std::size_t rows = std::min(Panel->children().size(), board.leaderboard.size());
  for (std::size_t k = 0; k < rows; ++k) {
    Transform& row = *Panel->children()[k];
    const FromJsonOBLeaderBoard::LeaderBoardS& entry = board.leaderboard[k];
    row.gameObject().SetActive(true);
    // The rank is the place in the reply, counted from 1; entries are not sorted here.
    SetRowLabel(row, 0, std::to_string(k + 1) + " - ");
    SetRowLabel(row, 1, entry.user.name);
    SetRowLabel(row, 2, std::to_string(entry.score));
    SetRowLabel(row, 3, LastWord(entry.user.location));
  }
  Panel->gameObject().SetActive(true);
}

void ServicesManagerClient::GetDailyLeaderBoard(int date, int pg) {
  StartPressedCall(*this, DailyLeaderBoardServiceCall(date, pg));
}

Task ServicesManagerClient::DailyLeaderBoardServiceCall(int date, int pg) {
  // Zero goes to day 1, kKeepDay leaves the day alone, and other values are added to it. From day
  // 1, (1, 0) gives day 2 at its first page; then (-10, 1) stays on day 2 and moves to page 1.
  if (date != kKeepDay) mDailyLBDate = date == 0 ? 1 : mDailyLBDate + date;
  mDailyLBPG = pg == 0 ? 0 : mDailyLBPG + pg;
  // One read at a time: the buttons come back when it has its answer.
  for (Button* button : {NxtDateBtn, PrevDateBtn, NxtDataBtn, PrevDataBtn}) SetInteractable(button, false);
  ShowLoading(true);
  // Pages count from 0, so page 2 skips 40 rows. The same offset is handed to the reply handler,
  // which needs it for the ranks and the rows left.
  const int offset = mDailyLBPG * kDailyRowsPerPage;
  const std::string path = std::string(paths::kDailyLeaderboardPrefix) + std::to_string(mDailyLBDate) +
                           std::string(paths::kDailyLeaderboardSkip) + std::to_string(offset);
  HttpResponse reply;
  co_await SendServiceCall(ServiceGet(URL_TXT_Debug, path, mToken), {.startLine = "DailyLeaderBoardServiceCall()"},
                           reply);
  // The handler hides the spinner itself, together with setting the buttons, so there is no
  // ShowLoading(false) after it.
  OnDailyLeaderBoardReply(reply, offset);
}

void ServicesManagerClient::OnDailyLeaderBoardReply(const HttpResponse& reply, int offset) {
  if (LoggedOutBy(reply)) return;
  // Stays 0 when the call fails. The navigation is still set at the end, so the day buttons come
  // back where the day allows it and no further page is offered.
  int count = 0;
  if (const auto board = RecordOf<FromJsonOBDailyLeaderBoard>(reply, 200)) {
    count = board->count;
    if (DailyChallengeLBDate != nullptr) DailyChallengeLBDate->text = board->challenge.date;
    if (DailyChallengeLB_Reward != nullptr) DailyChallengeLB_Reward->text = RewardText(board->challenge.amount);
    // An empty date stands for a day without a challenge to show: the reward just written is
    // cleared and the date label carries the "no players" text.
    if (DailyChallengeLBDate != nullptr && DailyChallengeLBDate->text.empty()) {
      if (DailyChallengeLB_Reward != nullptr) DailyChallengeLB_Reward->text.clear();
      ShowText(*DailyChallengeLBDate, MenuFonts(), TextKey::kNoPlayers);
    }
    // A count that promises more rows than the reply holds shows only those there are.
    const int rows = std::min({count - offset, kDailyRowsPerPage, static_cast<int>(board->dailyLeaderBoard.size())});
    // With a count of 45, offset 0 leaves 20 rows and offset 40 leaves 5. An offset past the count
    // gives a negative number, which hides all rows in the loop below.
    LogInfo("currentOffset........................." + std::to_string(rows));
    if (DailyPanel != nullptr) {
      // Goes over all wired rows and not just the filled ones, so that rows left from a fuller
      // page are hidden.
      for (std::size_t k = 0; k < DailyPanel->children().size(); ++k) {
        Transform& row = *DailyPanel->children()[k];
        const bool shown = static_cast<int>(k) < rows;
        row.gameObject().SetActive(shown);
        // Also guards the read below: rows is at most the number of entries, so a shown k is a
        // valid index.
        if (!shown) continue;
        const FromJsonOBDailyLeaderBoard::LeaderBoardS& entry = board->dailyLeaderBoard[k];
        // Ranks run on across pages: the first row at offset 20 is number 21.
        SetRowLabel(row, 0, std::to_string(static_cast<int>(k) + 1 + offset) + "." + entry.user.name);
        SetRowLabel(row, 2, entry.time);
        SetRowLabel(row, 1, LastWord(entry.user.location));
      }
      if (rows >= 1) DailyPanel->gameObject().SetActive(true);
    }
  } else {
    CallServiceErrorDialog(FailureOf(reply), ServiceNames::undefined);
  }
  ShowLoading(false);
  if (DailyscrollRect != nullptr) DailyscrollRect->SetVerticalNormalizedPosition(1);
  SetDailyNavigation(count);
}

void ServicesManagerClient::SetDailyNavigation(int count) {
  // On the first page there is nothing before it, and turning this off keeps the page from
  // stepping below 0.
  SetInteractable(PrevDataBtn, mDailyLBPG != 0);
  const int pageEnd = mDailyLBPG * kDailyRowsPerPage + kDailyRowsPerPage;
  LogInfo("Count>((mDailyLBPG+1)*20) " + std::to_string(count) + "  " + std::to_string(pageEnd));
  // The comparison is strict. On page 1 the end is 40, so a count of 45 offers another page while
  // exactly 40 does not.
  SetInteractable(NxtDataBtn, pageEnd < count);
  // Day 1 is today: "next" goes towards it, "previous" further back.
  SetInteractable(NxtDateBtn, mDailyLBDate == 2 || mDailyLBDate == 3);
  // Together the two day buttons keep the day between 1 and 3: day 1 allows only "previous", day 2
  // both, day 3 only "next". The call itself adds the step without checking a range, so a longer
  // history must be allowed here.
  SetInteractable(PrevDateBtn, mDailyLBDate == 1 || mDailyLBDate == 2);
}

// --- today's challenge and the draw points -----------------------------------

void ServicesManagerClient::DailyChallengeServiceCall() { StartTask(DailyChallengeCall()); }

// Runs in the background: it neither shows the spinner nor goes through StartPressedCall.
Task ServicesManagerClient::DailyChallengeCall() {
  HttpResponse reply;
  co_await SendServiceCall(ServiceGet(URL_TXT_Debug, paths::kDailyChallenge, mToken),
                           {.startLine = "DailyChallengeServiceCall"}, reply);
  OnDailyChallengeReply(reply);
}

void ServicesManagerClient::OnDailyChallengeReply(const HttpResponse& reply) {
  if (LoggedOutBy(reply)) return;
  const auto daily = RecordOf<FromJsonOBDaily>(reply, 200);
  // A failure is silent here: the earlier challenge values stay, and the panel is not opened.
  if (!daily) return;
  // Only "run" is told apart; another type is treated as a coin challenge, with id 3 and the coin
  // text.
  const bool distance = daily->challenge.type == "run";
  ScoreManager::DailyChallengeID = distance ? 1 : 3;
  ScoreManager::DailyChallengeAmount = daily->challenge.goal;
  ScoreManager::DailyChallengeServiceID = daily->challenge._id;
  if (DailyChallengeTXT != nullptr) {
    const std::string goal = std::to_string(daily->challenge.goal);
    if (distance) {
      // The running text has two places to fill, the goal and the amount, in that order; the coin
      // text takes the goal alone.
      ShowText(*DailyChallengeTXT, MenuFonts(), TextKey::kDailyChallengeRun,
               {goal, std::to_string(daily->challenge.amount)});
    } else {
      ShowText(*DailyChallengeTXT, MenuFonts(), TextKey::kDailyChallengeCoins, {goal});
    }
  }
  ShowIfWired(DailyChallengePanel);
}

void ServicesManagerClient::GetDrawVexaPointsServiceCall() { StartTask(DrawVexaPointsCall()); }

Task ServicesManagerClient::DrawVexaPointsCall() {
  HttpResponse reply;
  co_await SendServiceCall(ServiceGet(URL_TXT, paths::kDrawPoints, mToken),
                           {.startLine = "GetDrawVexaPointsServiceCall"}, reply);
  OnDrawPointsReply(reply);
}

void ServicesManagerClient::OnDrawPointsReply(const HttpResponse& reply) {
  if (LoggedOutBy(reply)) return;
  // The balance answers a block with 401 too, and says so.
  if (!reply.networkFailure && reply.status == 401 && !TokenNoLongerTaken(reply)) {
    // Reached only for a 401 that is not about the token, as LoggedOutBy has already dealt with a
    // refused one. The balance keeps its last value in this case.
    CallServiceErrorDialog(ErrorCodes::UserBlocked, ServiceNames::undefined);
    return;
  }
  const auto points = RecordOf<FromJsonOBVexaPoints>(reply, 200);
  // Other failures set the balance to 0 without a message, and the label shows that 0.
  ScoreManager::VexaDrawPoints = points ? points->drawpoints : 0;
  if (VexaPointsTXT != nullptr) VexaPointsTXT->text = std::to_string(ScoreManager::VexaDrawPoints);
}

// --- the error panel ---------------------------------------------------------

bool ServicesManagerClient::LoggedOutBy(const HttpResponse& reply) {
  // Without a token there is no login to lose: the player is logging in.
  if (mToken.empty() || !TokenNoLongerTaken(reply)) return false;
  LogWarn("menu: the service no longer takes the stored token; back to the login");
  // Both copies of the token have to go: the stored login, which Awake reads when the menu starts,
  // and the one in memory that requests send. A stored copy left behind would be sent again by the
  // reopened menu.
  ForgetLogin(GamePrefs());
  mToken.clear();
  // The menu opens again on the login panels; one reload for calls refused together.
  if (!mReloadingForLogin) LoadScene(SceneIndex::kMainMenu);
  mReloadingForLogin = true;
  return true;
}

void ServicesManagerClient::CallServiceErrorDialog(ErrorCodes er, ServiceNames sn) {
  // Overwritten by each error, so a retry always belongs to the message shown last.
  mSerNm = sn;
  const FontSet fonts = MenuFonts();
  ShowServiceError({ServiceErrorDialog, ServiceErrorMsgTXT, ServiceRetryButton}, fonts, ErrorText(er),
                   sn != ServiceNames::undefined);
  // This text has a place for the corporate code, so it is written again with the code filled in.
  // It must come after ShowServiceError, which sets the same label without it.
  if (er == ErrorCodes::CopPack && ServiceErrorMsgTXT != nullptr) {
    ShowText(*ServiceErrorMsgTXT, fonts, ErrorText(er), {CorporateUssdCode});
  }
}

void ServicesManagerClient::RefreshService() {
  // The version check is the one service that can be repeated; for other values this does nothing.
  if (mSerNm == ServiceNames::versionChk) CheckVersion(mTemBoolVal_0);
}

}  // namespace brisko
