#include "game/runner/client/RunServiceClient.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/LocalClock.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "game/common/analytics/AnalyticsTool.h"
#include "game/common/client/PressedCall.h"
#include "game/common/client/ReplyRecord.h"
#include "game/common/client/RewardSize.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/client/SignedOut.h"
#include "game/common/client/StoredAccessToken.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/controls/CountDown.h"
#include "game/runner/controls/Goal.h"
#include "game/runner/controls/InputManager.h"
#include "protocol/FormFields.h"
#include "protocol/Paths.h"
#include "protocol/Signatures.h"

namespace brisko {

namespace {

using Errors = InputManager::ErrorCodes;
using Names = InputManager::ServiceNames;

// No answer at all is the network's fault, anything else is the service's.
Errors FailureOf(const HttpResponse& reply) { return reply.networkFailure ? Errors::Network : Errors::Worng; }

FormField Field(std::string_view name, std::string value) { return {std::string(name), std::move(value)}; }

void Show(GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

// A purchase's lives: at least one, or the reply makes no sense.
template <class Record>
bool GrantsLives(const std::optional<Record>& record) {
  return record.has_value() && record->multiplier >= 1;
}

}  // namespace

Task RunServiceClient::Send(HttpRequest request, CallShape shape, HttpResponse& reply) {
  std::string path = request.url.substr(std::min(URL_TXT.size(), request.url.size()));
  path = path.substr(0, path.find('?'));
  co_await SendServiceCall(std::move(request), shape, reply);
  mCalls.push_back({std::move(path), reply.status});
}

// --- the play session ------------------------------------------------------

// At the scene's start and from the error panel's retry: one start at a time.
void RunServiceClient::StartServiceCall(InputManager& input) { StartPressedCall(*this, StartCall(input)); }

Task RunServiceClient::StartCall(InputManager& input) {
  Show(input.LoadingAnimation, true);
  mToken = RebuildAccessToken(GamePrefs());
  HttpResponse reply;
  co_await Send(ServicePost(URL_TXT, paths::kPlayStart, {}, mToken), {.startLine = "StartServiceCall()"}, reply);
  const auto start = RecordOf<FromJsonOBStart>(reply, 201);
  // Without a session nothing of the run could be reported: a failed start, to retry.
  if (start && !start->play_session.empty()) {
    mPlay_ID = start->play_session;
    if (input.countDown != nullptr) input.countDown->SetEnabled(true);
  } else if (!mToken.empty() && TokenNoLongerTaken(reply)) {
    // No retry brings a replaced token back: the menu's login does.
    ForgetLogin(GamePrefs());
    LoadScene(SceneIndex::kMainMenu);
  } else {
    input.CallServiceErrorDialog(FailureOf(reply), Names::StartService);
  }
  Show(input.LoadingAnimation, false);
}

// A press on Home or Score: a second one while the end is sent does nothing.
void RunServiceClient::EndgameService(InputManager& input, SceneIndex next) {
  StartPressedCall(*this, EndServiceCall(input, next));
}

Task RunServiceClient::EndServiceCall(InputManager& /*input*/, SceneIndex next) {
  const int score = ScoreManager::Distance();
  const Form form{Field(fields::kScore, std::to_string(score)),
                  Field(fields::kHash, EndOfPlayHash(signing, mPlay_ID, score))};
  HttpResponse reply;
  co_await Send(ServicePost(URL_TXT, std::string(paths::kPlayEndPrefix) + mPlay_ID, form, mToken),
                {.startLine = "EndServiceCall(int level)"}, reply);
  // The reply is not read: the player moves on whatever it was.
  LoadScene(next);
}

void RunServiceClient::CompleteDailyChallenge(InputManager& input) {
  StartTask(DailyChallegeCompleteServiceCall(input));
}

Task RunServiceClient::DailyChallegeCompleteServiceCall(InputManager& input) {
  const int score = ScoreManager::Distance();
  const Form form{Field(fields::kPlaySession, mPlay_ID),
                  Field(fields::kChallengeId, ScoreManager::DailyChallengeServiceID),
                  Field(fields::kSessionScore, std::to_string(score)),
                  Field(fields::kSessionId, ChallengeGoalDigest(signing, mPlay_ID, score))};
  HttpResponse reply;
  co_await Send(ServicePost(URL_TXT, paths::kChallengeGoal, form, mToken),
                {.startLine = "DailyChallegeCompleteServiceCall()"}, reply);
  // 204: the challenge was met but its gifts are all given; anything else says nothing.
  if (reply.status == 204 && input.GoalTxt != nullptr) {
    input.GoalTxt->SetMessgage(InGameNotification::NoGifts);
    input.GoalTxt->SetEnabled(true);
  }
}

// --- the spin wheel's reward --------------------------------------------------

void RunServiceClient::RewardHit(InputManager& input) { StartTask(GetNonceforRedeem(input, ++mLookup)); }

// The nonce decides at once: the wheel is turning while it is asked for.
Task RunServiceClient::GetNonceforRedeem(InputManager& input, int lookup) {
  HttpResponse reply;
  co_await Send(ServiceGet(URL_TXT, std::string(paths::kRewardNonce) + mPlay_ID, mToken),
                {.startLine = "Waiting for nonce...\n", .replyLog = ReplyLog::kNothing}, reply);
  LogInfo("Received Nonce ");
  if (lookup != mLookup) co_return;
  const auto nonce = RecordOf<FromJsonOBNonceRequest>(reply, 200);
  if (!nonce || nonce->nonce.empty()) {
    // The wheel keeps waiting (HasAtmGift as it was) and offers its way out.
    input.CallServiceErrorDialog(FailureOf(reply), Names::undefined);
    co_return;
  }
  mReward_Nonce = nonce->nonce;
  LogInfo(mReward_Nonce);
  co_await RewardHitServiceCall(input, lookup);
}

Task RunServiceClient::RewardHitServiceCall(InputManager& input, int lookup) {
  const Form form{Field(fields::kNonce, RunnerRedeemNonceDigest(signing, mReward_Nonce))};
  const std::string path = std::string(paths::kRewardRedeemPrefix) + mPlay_ID + "/" +
                           RunnerRedeemPathDigest(signing, mPlay_ID);
  HttpResponse reply;
  co_await Send(ServicePost(URL_TXT, path, form, mToken), {.startLine = "RewardHitServiceCall()"}, reply);
  if (lookup != mLookup) co_return;
  if (const auto gift = RecordOf<FromJsonOBRewardHit>(reply, 200)) {
    input.HasAtmGift = 1;
    input.ID_Gift = GiftIDs::DATA;
    ScoreManager::TempString = RewardSizeText(gift->size);
    ScoreManager::TempInt = 0;
  } else {
    input.HasAtmGift = input.SelectInAppGifts();
  }
}

// --- wallet calls ------------------------------------------------------------

void RunServiceClient::BurnCoinsService(InputManager& input) { StartPressedCall(*this, BurnCoinsCall(input)); }

Task RunServiceClient::BurnCoinsCall(InputManager& input) {
  Show(input.LoadingAnimation, true);
  const Form form{Field(fields::kPlaySession, mPlay_ID)};
  HttpResponse reply;
  co_await Send(ServicePost(URL_TXT, paths::kCoinRevive, form, mToken), {.startLine = "BurnCoinsService()"}, reply);
  // The coins were taken already; what the service says changes nothing.
  input.CoinReviveReported();
}

void RunServiceClient::BurnVexaDrawPointService(InputManager& input) {
  StartPressedCall(*this, BurnVexaDrawPointCall(input));
}

Task RunServiceClient::BurnVexaDrawPointCall(InputManager& input) {
  Show(input.LoadingAnimation, true);
  const Form form{Field(fields::kPlaySession, mPlay_ID)};
  HttpResponse reply;
  co_await Send(ServicePost(URL_TXT, paths::kDrawPoints, form, mToken),
                {.startLine = "BurnVexaDrawPointService()", .replyLog = ReplyLog::kStatusAndBody}, reply);
  if (reply.status == 201) {
    const auto draw = RecordOf<FromJsonOBDraw>(reply, 201);
    if (GrantsLives(draw)) {
      input.PaidLivesReceived(RevieType::VexaTolviRevive, draw->multiplier);
    } else {
      input.CallServiceErrorDialog(Errors::Worng, Names::undefined);
    }
  } else if (reply.status == 406) {
    input.CallServiceErrorDialog(Errors::noDrawpoints, Names::undefined);
  } else {
    input.CallServiceErrorDialog(FailureOf(reply), Names::undefined);
  }
  Show(input.LoadingAnimation, false);
}

void RunServiceClient::AddPackServiceCall(InputManager& input, int package) {
  if (PressedCallRunning(*this)) return;
  const std::string what = std::to_string(package);
  // Taken once per attempt: the same text is sent and enters the reply's check.
  std::string timestamp = AttemptTimestamp(RevieType::DataCardRrevive, what);
  Form form{Field(fields::kPlaySession, mPlay_ID), Field(fields::kPackage, what), Field(fields::kTimestamp, timestamp)};
  StartPressedCall(*this, BuyLives(input,
                                   {std::string(paths::kDataPackRevive), std::move(form), std::move(timestamp),
                                    RevieType::DataCardRrevive, Errors::noMoney, "Data pack " + what},
                                   {.startLine = "AddPackServiceCall(int package)"}));
}

void RunServiceClient::RechargeServiceCall(InputManager& input, const std::string& pin) {
  if (PressedCallRunning(*this)) return;
  std::string timestamp = AttemptTimestamp(RevieType::ScratchRevive, pin);
  Form form{Field(fields::kPlaySession, mPlay_ID), Field(fields::kPin, pin), Field(fields::kTimestamp, timestamp)};
  StartPressedCall(*this, BuyLives(input,
                                   {std::string(paths::kScratchCardRevive), std::move(form), std::move(timestamp),
                                    RevieType::ScratchRevive, Errors::badPin, "Recharge Card"},
                                   {.replyLog = ReplyLog::kStatusAndBody}));
}

std::string RunServiceClient::AttemptTimestamp(RevieType kind, const std::string& what) {
  if (mUnanswered && mUnanswered->kind == kind && mUnanswered->what == what) return mUnanswered->timestamp;
  mUnanswered = UnansweredPurchase{kind, what, LocalClock::NowText()};
  return mUnanswered->timestamp;
}

// A data pack or a scratch card: the lives count only when the reply's
// signature is the one made over them, the timestamp sent and this session.
Task RunServiceClient::BuyLives(InputManager& input, Purchase purchase, CallShape shape) {
  Show(input.LoadingAnimation, true);
  HttpResponse reply;
  co_await Send(ServicePost(URL_TXT, purchase.path, purchase.form, mToken), shape, reply);
  // The service answered this attempt: the next press is a new one. With no
  // answer (no reply, or the service failing) it may have charged, so a
  // retry of the same purchase is sent as the same attempt.
  if (reply.status != 0 && reply.status < 500) mUnanswered.reset();
  if (reply.status == 201) {
    const auto bought = RecordOf<FromJsonOBAddPack>(reply, 201);
    if (GrantsLives(bought) &&
        DigestsEqual(PurchaseReplyCheck(signing, bought->multiplier, purchase.timestamp, mPlay_ID), bought->signature)) {
      input.PaidLivesReceived(purchase.kind, bought->multiplier);
      AnalyticsTool::CallAnalyticsEvent("Revive", purchase.analyticsValue);
    } else {
      input.CallServiceErrorDialog(Errors::Worng, Names::undefined);
    }
  } else if (reply.status == 406) {
    input.CallServiceErrorDialog(purchase.refused, Names::undefined);
  } else {
    input.CallServiceErrorDialog(FailureOf(reply), Names::undefined);
  }
  Show(input.LoadingAnimation, false);
}

}  // namespace brisko
