#include "game/startup/InitLoader.h"

#include "engine/core/GameObject.h"
#include "engine/device/DeviceIntegrity.h"
#include "engine/log/Log.h"
#include "engine/net/HttpResponse.h"
#include "engine/prefs/GamePrefs.h"
#include "game/common/analytics/AnalyticsTool.h"
#include "game/common/client/PressedCall.h"
#include "game/common/client/ServiceCall.h"
#include "game/common/client/ServiceRequest.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "protocol/Paths.h"

namespace brisko {

void InitLoader::Start() {
  ShowIfWired(rootPanel, false);
  // The window paces frames at 60 a second already.
  SendFirstLaunchEvent();
  // Review mode chosen before the game started (the command line's --review)
  // stands, and nothing is asked.
  if (ScoreManager::isReview) {
    mReview = ReviewOutcome::kReview;
    return;
  }
  CallService();
}

// No part of the game marks a launch: a store without the key is a first
// launch, and the key is written once the event went out.
void InitLoader::SendFirstLaunchEvent() {
  PreferenceStore& store = GamePrefs();
  if (GetPref(store, prefs::kFirstLaunch) != 1) return;
  AnalyticsTool::CallAnalyticsEvent("Launch", "First Launch");
  SetPref(store, prefs::kFirstLaunch, 0);
}

// At the start and from the retry: a second press while it runs does nothing.
void InitLoader::CallService() {
  if (mHandedOver || PressedCallRunning(*this)) return;
  ShowIfWired(ServicesPanel, false);
  mReview = ReviewOutcome::kRunning;
  mReviewTask = StartPressedCall(*this, ReviewCheck());
}

// The answer is taken at the 50th step when it has come by then, else as
// soon as it comes.
Task InitLoader::ReviewCheck() {
  LogInfo("iOS Call review");
  const std::string address = URL_TXT + std::string(paths::kReviewCheck);
  HttpResponse reply;
  co_await SendServiceCall(HttpRequest::Get(address), {.startLine = address}, reply);
  if (!reply.networkFailure && reply.status == 200) {
    mReview = ReviewOutcome::kReview;
  } else if (!reply.networkFailure && reply.status == 202) {
    mReview = ReviewOutcome::kNormal;
  } else {
    mReview = ReviewOutcome::kFailed;
    ShowIfWired(ServicesPanel);
    // The next fixed step hands over, so the panel is seen at least once.
    co_return;
  }
  TryHandOver();
}

void InitLoader::FixedUpdate() {
  if (mHandedOver || mBlocked) return;
  ++i;
  if (i == kHandOverStep) {
    if (DeviceIntegrity::IsDeviceRooted()) {
      mBlocked = true;
      ShowIfWired(rootPanel);
      if (mReviewTask.valid()) StopTask(mReviewTask);
      return;
    }
    mStepsDone = true;
  }
  if (i == kHandOverStep + kReviewWaitSteps && mReview == ReviewOutcome::kRunning) {
    LogWarn("start-up: no review answer {} s after the hand-over was due; opening the menu without it",
            kReviewWaitSteps / 50);
    mReview = ReviewOutcome::kFailed;
  }
  TryHandOver();
}

void InitLoader::TryHandOver() {
  if (mHandedOver || mBlocked || !mStepsDone || mReview == ReviewOutcome::kRunning) return;
  if (mReview == ReviewOutcome::kReview) ScoreManager::isReview = true;
  if (mReview == ReviewOutcome::kNormal) ScoreManager::isReview = false;
  mHandedOver = true;
  LoadScene(SceneIndex::kMainMenu);
}

void InitLoader::Chk(const GameSettings& settings, PreferenceStore& store) {
  const std::string stored = GetPref(store, prefs::kSavedValuesHash);
  if (!stored.empty() && stored == SavedValuesHash(settings, store)) return;
  SetPref(store, prefs::kCoinBank, 0);
  for (const IntPref& level : {prefs::kMultiplyLevel, prefs::kShieldLevel, prefs::kMagnetLevel, prefs::kBoostLevel}) {
    SetPref(store, level, 1);
  }
}

}  // namespace brisko
