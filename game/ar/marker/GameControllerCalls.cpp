// The marker game's calls to the game service: the start of play, its end,
// and the wheel's reward with its two fall-backs.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "game/ar/marker/ARGameController.h"
#include "game/ar/marker/GameController.h"
#include "game/common/client/DataPackSize.h"
#include "game/common/client/PressedCall.h"
#include "game/common/client/ReplyRecord.h"
#include "game/common/client/ServiceCall.h"
#include "game/common/client/ServiceErrorPanel.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/SignedOut.h"
#include "game/common/client/SigningTextsOf.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/ScoreManager.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Replies.h"
#include "protocol/Signatures.h"

namespace brisko {

namespace {

// Each call accepts one success status: the start needs 201, a redeem 200.
constexpr long kStarted = 201;
constexpr long kRedeemed = 200;
constexpr long kNoSuchValidation = 404;
constexpr int kDataReward = 0;  // ScoreManager::TempInt

// The error texts follow the codes' order in the text table.
TextKey ErrorText(GameController::ErrorCodes er) {
  // Computed, not looked up: Worng, with value 1, gives the key right after kRunErrorNetwork. A
  // new code needs its text at the matching place.
  return static_cast<TextKey>(static_cast<int>(TextKey::kRunErrorNetwork) + static_cast<int>(er));
}

std::string RedeemPath(const std::string& playSession, const std::string& digest) {
  std::string path(paths::kRewardRedeemPrefix);
  path += playSession;
  // An empty digest also drops the slash, so session "abc" gives "abc" after the prefix, and with
  // digest "d1" it gives "abc/d1".
  if (!digest.empty()) path += "/" + digest;
  return path;
}

}  // namespace

void GameController::StartServiceCall() {
  if (!online()) {
    PlayStarted();
    return;
  }
  StartPressedCall(*this, StartCall());
}

Task GameController::StartCall() {
  if (LoadingAnimation != nullptr) LoadingAnimation->SetActive(true);
  // Read afresh for each start, retries included, then kept for the end and reward calls of the
  // same play.
  mToken = RebuildAccessToken(GamePrefs());
  HttpResponse reply;
  co_await SendServiceCall(ServicePost(URL_TXT, paths::kPlayStart, {}, mToken), {.startLine = "StartServiceCall()"},
                           reply);
  if (auto start = RecordOf<FromJsonOBStart>(reply, kStarted)) {
    // Stored before play begins, because the redeem and end addresses are built from it.
    mPlay_ID = start->play_session;
    PlayStarted();
  } else if (!mToken.empty() && TokenNoLongerTaken(reply)) {
    // No retry brings a replaced token back: the menu's login does.
    ForgetLogin(GamePrefs());
    LoadScene(SceneIndex::kMainMenu);
  } else {
    // Network failures also end here and show the same text. Naming the service is what lets
    // RefreshService repeat the start.
    CallServiceErrorDialog(ErrorCodes::Worng, ServiceNames::StartService);
  }
  if (LoadingAnimation != nullptr) LoadingAnimation->SetActive(false);
}

// From Home or Replay: the run's diamonds go to the bank once, however often pressed.
void GameController::EndServiceCall(SceneIndex next) {
  // A press during a running call is dropped without setting mLeaving, so the player can press
  // again afterwards.
  if (mLeaving || PressedCallRunning(*this)) return;
  mLeaving = true;
  if (!online()) {
    RaiseBestScore(AddDiamondsToBank());
    LoadScene(next);
    return;
  }
  StartPressedCall(*this, EndCall(next));
}

Task GameController::EndCall(SceneIndex next) {
  // Banked before the request goes out, so a failed one keeps them.
  const int score = AddDiamondsToBank();
  HttpResponse reply;
  const Form form{{std::string(fields::kScore), std::to_string(score)}};
  HttpRequest request = ServicePost(URL_TXT, std::string(paths::kPlayEndPrefix) + mPlay_ID, form, mToken);
  co_await SendServiceCall(std::move(request), {.startLine = "EndServiceCall(int level)"}, reply);
  // The reply is not looked at: the best score and the scene change follow even when the request
  // failed.
  RaiseBestScore(score);
  LoadScene(next);
}

void GameController::RewardHitServiceCall() {
  if (!online()) {
    // Offline the answer is ready before the wheel's first step; the wheel reads it at the end of
    // its first full-speed phase.
    HasAtmGift = 0;
    selectInAppGift();
    return;
  }
  StartTask(RewardCall());
}

// The digest is taken by value, so the coroutine owns it across the wait. The reply is a reference
// into the caller's frame, which stays alive because the caller awaits this task.
Task GameController::Redeem(std::string digest, std::string_view startLine, HttpResponse& reply) {
  // Every attempt puts the answer back to "none yet", so the wheel keeps turning through the
  // fall-backs.
  HasAtmGift = -1;
  LogInfo("AR redeem for play session {} with digest {}", mPlay_ID, digest.empty() ? "(none)" : digest);
  HttpRequest request = ServiceGet(URL_TXT, RedeemPath(mPlay_ID, digest), mToken);
  co_await SendServiceCall(std::move(request), {.startLine = startLine}, reply);
}

Task GameController::RewardCall() {
  const SigningTexts salts = settings != nullptr ? SigningTextsOf(*settings) : SigningTexts{};
  // Named, not a temporary in the await: GCC 12 destroys such a temporary twice.
  std::string digest = validationEnabled ? ArRedeemDigest(salts, mPlay_ID) : std::string();
  HttpResponse reply;
  co_await Redeem(std::move(digest), "RewardHitServiceCall()", reply);
  // Four outcomes: a 404 is tried again without a digest, any other failure such as a 500 means no
  // data pack, a success other than 200 is tried with the second key, and a 200 is read for its
  // reward. At most two requests go out for a spin, since neither fall-back starts another.
  if (reply.networkFailure || reply.httpError) {
    if (reply.status != kNoSuchValidation) {
      NoDataPack();
      co_return;
    }
    LogWarn("Cannot fint validation, trying without validation");
    co_await RewardHitServiceCallWithoutValidation();
    co_return;
  }
  if (reply.status != kRedeemed) {
    co_await RewardHitServiceCallNewKey();
    co_return;
  }
  GrantOrFallBack(reply);
}

Task GameController::RewardHitServiceCallNewKey() {
  const SigningTexts salts = settings != nullptr ? SigningTextsOf(*settings) : SigningTexts{};
  // Only the digest differs from the first attempt; with validation off it is empty and the same
  // address is asked again.
  std::string digest = validationEnabled ? ArRedeemSecondKeyDigest(salts, mPlay_ID) : std::string();
  HttpResponse reply;
  co_await Redeem(std::move(digest), "RewardHitServiceCallNewKey()", reply);
  GrantOrFallBack(reply);
}

Task GameController::RewardHitServiceCallWithoutValidation() {
  // Named for the same reason as the digest in RewardCall.
  std::string noDigest;
  HttpResponse reply;
  co_await Redeem(std::move(noDigest), "RewardHitServiceCallWithoutValidation()", reply);
  GrantOrFallBack(reply);
}

void GameController::GrantOrFallBack(const HttpResponse& reply) {
  const auto reward = RecordOf<FromJsonOBRewardHit>(reply, kRedeemed);
  // A reply that yields no reward record, even after a fall-back, ends in the in-app gift, so the
  // wheel gets an answer in every case.
  if (!reward) {
    NoDataPack();
    return;
  }
  // Nothing is awaited between here and the end, so the wheel cannot see the answer before the
  // gift and its text are set.
  HasAtmGift = 1;
  ID_Gift = static_cast<int>(AR_GiftIDs::DATA);
  ScoreManager::TempString = DataPackSizeText(reward->size);
  ScoreManager::TempInt = kDataReward;
}

void GameController::NoDataPack() {
  // The 0 and the gift chosen next are set without a wait between them, as EndPhase reads both
  // together.
  HasAtmGift = 0;
  selectInAppGift();
}

void GameController::CallServiceErrorDialog(ErrorCodes er, ServiceNames sn) {
  // Remembered for the retry button, which is offered only when a service is named.
  mSerNm = sn;
  ShowServiceError({ServiceErrorDialog, ServiceErrorMsgTXT, ServiceRetryButton}, Fonts(), ErrorText(er),
                   sn != ServiceNames::undefined);
}

void GameController::RefreshService() {
  // The start is the only call that can be repeated; with any other name the button does nothing.
  if (mSerNm == ServiceNames::StartService) StartServiceCall();
}

}  // namespace brisko
