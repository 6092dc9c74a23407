/*
 * Drives the prize-draw panel as two flows over one reading helper. Opening the panel empties the
 * number rows and starts ReadDraw, which shows each reply before it asks for the next, so a later
 * read is sent only when the earlier one was understood. The last reply leaves the kind of prize
 * in the static flags; redeemPrizes picks a claim panel from them, and the buttons there start
 * Claim. UseSettings and Awake have to run before either flow, as the reads take the host, the
 * paths and the token from the object.
 */
#include "game/menu/prize_draw/VexaTolvi.h"

#include "engine/core/FreshStart.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/analytics/AnalyticsTool.h"
#include "game/common/client/PressedCall.h"
#include "game/common/client/ServiceCall.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "protocol/DrawReplies.h"

namespace brisko {

// The flags are static and outlive any one panel, so a function that restores them is handed over
// while the program's statics are set up. Its values have to stay the same as the initialisers in
// the class.
[[maybe_unused]] static const bool kFoundPrizeResetForFreshStart = ResetForFreshStart([] {
  VexaTolvi::isPrepaid = "1";
  VexaTolvi::isPockra = VexaTolvi::isLargePrize = VexaTolvi::isSmallPrize = false;
});

namespace {

constexpr long kNotAvailable = 404;

// The draw answers its reads with 2xx or 3xx; no reply, or 400 and above, failed.
bool Failed(const HttpResponse& reply) { return reply.networkFailure || reply.httpError || reply.status >= 400; }

// Puts the numbers in their labels, one each; false when there are more
// numbers than labels.
bool FillNumbers(const std::vector<Label*>& labels, const std::vector<std::string>& numbers) {
  // The count is checked before anything is written, so a list that is too long leaves its row
  // untouched. A shorter list is accepted: two numbers for three labels fill the first two and
  // leave the third as clearNumbers left it, empty.
  if (numbers.size() > labels.size()) return false;
  for (std::size_t j = 0; j < numbers.size(); ++j) {
    // An unwired label still uses up its number, so the numbers after it keep their places.
    if (labels[j] != nullptr) labels[j]->text = numbers[j];
  }
  return true;
}

}  // namespace

void VexaTolvi::UseSettings(const PrizeDrawSettings& settings) {
  host = settings.host;
  getInfo = settings.getInfo;
  getNumbers = settings.getNumbers;
  checkPrizes = settings.checkPrizes;
  largePrizeRedeem = settings.largePrizeRedeem;
  smallPrizeReload = settings.smallPrizeReload;
  smallPrizeCash = settings.smallPrizeCash;
}

// The token is built once here and sent with every read; this object does not pick up a token
// stored later until Awake runs again.
void VexaTolvi::Awake() { mToken = RebuildAccessToken(GamePrefs()); }

// --- opening ---------------------------------------------------------------

void VexaTolvi::populateContentStart() {
  ShowIfWired(ComingSoonPanel, false);
  ShowIfWired(errorPanel, false);
  // English gets the Sinhala logo too: only Tamil has a picture of its own. The texts differ from
  // this, as setText falls back to English.
  if (logo != nullptr) logo->sprite = ScoreManager::LanID == LanguageId::kTamil ? tamillogo : sinhalalogo;
  // Emptied before the first read, so numbers from an earlier opening cannot stand there while the
  // new ones are awaited or after a failed read.
  clearNumbers();
  ShowIfWired(loadingPanel);
  StartPressedCall(*this, ReadDraw());
  AnalyticsTool::CallAnalyticsEvent("Vexa Tolvi", "Query VT details");
}

// Path and reply are references used across the wait, so the caller has to keep both alive until
// this task ends. ReadDraw and Claim do so by awaiting it with the reply as their own local.
Task VexaTolvi::Read(const std::string& path, const char* startLine, HttpResponse& reply) {
  co_await SendServiceCall(ServiceGet(host, path, mToken), {.startLine = startLine, .replyLog = ReplyLog::kNothing},
                           reply);
}

Task VexaTolvi::ReadDraw() {
  HttpResponse reply;
  co_await Read(getInfo, "Start User data", reply);
  LogInfo("End User data " + reply.body);
  if (Failed(reply)) {
    ShowIfWired(reply.status == kNotAvailable ? ComingSoonPanel : errorPanel);
    co_return;
  }
  // A false result means ShowUserDetails has already put up the error, so the chain only has to
  // stop. ShowNumbers below follows the same rule.
  if (!ShowUserDetails(reply)) co_return;

  co_await Read(getNumbers, "Start Number data", reply);
  if (Failed(reply)) {
    ShowIfWired(errorPanel);
    co_return;
  }
  if (!ShowNumbers(reply)) co_return;

  co_await Read(checkPrizes, "Start Prize data", reply);
  if (Failed(reply)) {
    ShowIfWired(errorPanel);
    LogInfo("Prize retrieval failure");
    co_return;
  }
  ShowPrizes(reply);
}

// Keeps the kind of line in isPrepaid and words the claim texts by it. Only the exact text "1"
// counts as prepaid and gets the reload wording; any other value, such as "0", gets the bill
// wording.
bool VexaTolvi::ShowUserDetails(const HttpResponse& reply) {
  const std::optional<DrawUserDetails> details = ReadDrawUserDetails(reply.body);
  if (!details) {
    ShowError();
    LogInfo("User data retrieval error");
    return false;
  }
  isPrepaid = details->prepaid;
  const bool prepaid = isPrepaid == "1";
  if (reloadBillButtonText != nullptr) {
    setText(*reloadBillButtonText, prepaid ? TextKey::kDrawReloadButton : TextKey::kDrawBillButton);
  }
  if (reloadBillText != nullptr)
    setText(*reloadBillText, prepaid ? TextKey::kDrawReloadSent : TextKey::kDrawBillCredited);
  return true;
}

bool VexaTolvi::ShowNumbers(const HttpResponse& reply) {
  const std::optional<DrawNumbers> numbers = ReadDrawNumbers(reply.body);
  // The rows are filled from left to right and the first one that does not fit ends the filling.
  // If lastWeek is too long, the winning row is already written, the current row is not, and the
  // week label keeps its old text.
  const bool fits = numbers && FillNumbers(winningNumbers, numbers->winning) &&
                    FillNumbers(lastWeekNumbers, numbers->lastWeek) && FillNumbers(currentNumbers, numbers->current);
  if (!fits) {
    ShowError();
    LogInfo("Number retrieval failure");
    return false;
  }
  if (weeklabel != nullptr) weeklabel->text = numbers->week;
  return true;
}

// Turns the last reply into texts, the redeem button and the flags that redeemPrizes reads. The
// loading panel comes down after the switch, whatever the kind.
void VexaTolvi::ShowPrizes(const HttpResponse& reply) {
  const DrawPrizes prizes = ReadDrawPrizes(reply.body);
  switch (prizes.kind) {
    case DrawPrizes::Kind::NoPrize:
      ShowIfWired(txt_Congratulations, false);
      ShowIfWired(txt_winning2, false);
      setText(txt_winning1, TextKey::kDrawNoPrizes);
      ShowIfWired(redeemPrizesButton, false);
      break;
    case DrawPrizes::Kind::Prize:
      ShowIfWired(txt_Congratulations);
      // Hidden first, because setText switches its holder on: the second line comes back below
      // only when there are earlier prizes. With earlierPrizes at 0 it stays hidden.
      ShowIfWired(txt_winning2, false);
      ShowIfWired(redeemPrizesButton);
      isPockra = prizes.mobileMoney;
      LogInfo(isPockra ? "Pockra!" : "No Pockra!");
      isLargePrize = prizes.large;
      // Large and small exclude each other, while isPockra is independent of both and can be true
      // beside either.
      isSmallPrize = !prizes.large;
      setText(txt_winning1, TextKey::kDrawWon, {std::to_string(prizes.amount), std::to_string(prizes.matched)});
      if (prizes.earlierPrizes > 0)
        setText(txt_winning2, TextKey::kDrawEarlierPrizes, {std::to_string(prizes.earlierWorth)});
      break;
    case DrawPrizes::Kind::Unreadable:
      // Nothing can be claimed on a prize that could not be read.
      ShowIfWired(txt_Congratulations, false);
      ShowIfWired(txt_winning2, false);
      ShowIfWired(redeemPrizesButton, false);
      setText(txt_winning1, TextKey::kDrawWrong);
      LogError("prize draw: a prize whose fields 1 to 7 are not all whole numbers");
      break;
    // Any other kind leaves the texts, the button and the flags as they were.
    case DrawPrizes::Kind::Other: break;
  }
  ShowIfWired(loadingPanel, false);
}

// --- claims ----------------------------------------------------------------

void VexaTolvi::redeemPrizes() {
  GameObject* open = nullptr;
  // Pockra is asked first because a Pockra prize also has the large or the small flag set; asked
  // later, it would open the wrong panel.
  if (isPockra) {
    open = panelPockra;
  } else if (isLargePrize) {
    open = panelLarge;
  } else if (isSmallPrize) {
    open = panelNormal;
  } else {
    return;
  }
  // One pass shows the chosen panel and hides the other two, so a panel left open from an earlier
  // prize cannot stay beside it.
  for (GameObject* panel : {panelPockra, panelLarge, panelNormal}) ShowIfWired(panel, panel == open);
  // Claim hides this button after a successful large claim, so it has to be shown again for the
  // next one.
  ShowIfWired(largeClaimButton);
}

void VexaTolvi::largePrize() {
  StartPressedCall(*this, Claim(largePrizeRedeem, panelLarge, "Large Prize Redeem Success!",
                                "Large Prize Redeem FAILED!", largeClaimButton));
}

// Success opens a separate panel here, as it does in sendPin, so no button is passed for Claim to
// take away.
void VexaTolvi::reloadBill() {
  StartPressedCall(*this, Claim(smallPrizeReload, panelNormalRedeemBill, "Normal Prize Redeem Success!",
                                "Normal Prize Redeem FAILED!"));
}

void VexaTolvi::sendPin() {
  StartPressedCall(*this, Claim(smallPrizeCash, panelNormalRedeemPINSuccess, "Normal Prize PIN Success!",
                                "Normal Prize PIN FAILED!"));
}

// The path is taken by value: the task keeps its own copy while it waits, whatever happens to the
// member it came from.
Task VexaTolvi::Claim(std::string path, GameObject* success, const char* successLine, const char* failureLine,
                      GameObject* claimedButton) {
  ShowIfWired(loadingPanel);
  HttpResponse reply;
  co_await Read(path, "Start prize claim", reply);
  ShowIfWired(loadingPanel, false);
  if (Failed(reply)) {
    // A failed request and a reply that refuses the claim both show the error panel, but only the
    // refusal writes failureLine to the log.
    ShowIfWired(errorPanel);
  } else if (IsDrawClaimSuccess(reply.body)) {
    ShowIfWired(success);
    // A success shown in the claim's own box must not offer the claim again.
    ShowIfWired(claimedButton, false);
    LogInfo(successLine);
  } else {
    ShowIfWired(errorPanel);
    LogInfo(failureLine);
  }
}

// --- texts -------------------------------------------------------------------

void VexaTolvi::setText(Label& label, TextKey text, std::initializer_list<std::string_view> values) {
  // Any language but Sinhala and Tamil reads English.
  const int language = LanguageId::Known(ScoreManager::LanID) ? ScoreManager::LanID : LanguageId::kEnglish;
  ShowText(label, Fonts(), text, language, values);
}

// Switches the holder on before writing, so a caller need not show it first. The search takes in
// inactive children as well; a holder without a label is shown with nothing written.
void VexaTolvi::setText(GameObject* holder, TextKey text, std::initializer_list<std::string_view> values) {
  if (holder == nullptr) return;
  holder->SetActive(true);
  if (Label* label = holder->GetComponentInChildren<Label>(true)) setText(*label, text, values);
}

void VexaTolvi::clearNumbers() {
  for (const std::vector<Label*>* row : {&currentNumbers, &winningNumbers, &lastWeekNumbers}) {
    for (Label* label : *row) {
      if (label != nullptr) label->text.clear();
    }
  }
}

// For replies that arrived but could not be used: the wait is over, so the loading panel gives way
// to the error.
void VexaTolvi::ShowError() {
  ShowIfWired(loadingPanel, false);
  ShowIfWired(errorPanel);
}

}  // namespace brisko
