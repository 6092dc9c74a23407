#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/task/Behaviour.h"
#include "game/common/client/ServiceCall.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/RunService.h"
#include "protocol/FormEncoding.h"
#include "protocol/SigningTexts.h"

namespace brisko {

// The runner scene's calls to the game service: the play session's start
// and end, the met daily challenge, the spin wheel's reward lookup, and the
// revive offer's wallet calls.
// It sits on the InputManager's object, so its tasks die with the scene;
// each reports back to the InputManager.
class RunServiceClient : public Behaviour, public RunService {
 public:
  // The service base (a setting) and the signing texts.
  std::string URL_TXT;
  SigningTexts signing;

  void StartServiceCall(InputManager& input) override;
  void CompleteDailyChallenge(InputManager& input) override;
  void EndgameService(InputManager& input, SceneIndex next) override;
  void RewardHit(InputManager& input) override;
  void BurnCoinsService(InputManager& input) override;
  void BurnVexaDrawPointService(InputManager& input) override;
  void AddPackServiceCall(InputManager& input, int package) override;
  void RechargeServiceCall(InputManager& input, const std::string& pin) override;

  // What each call of this scene came back with, for the headless report:
  // the path (no base, no query) and the status (0: no reply).
  struct CallRecord {
    std::string path;
    long status = 0;
  };
  [[nodiscard]] const std::vector<CallRecord>& calls() const { return mCalls; }
  [[nodiscard]] const std::string& playSession() const { return mPlay_ID; }
  [[nodiscard]] const std::string& token() const { return mToken; }

 private:
  Task Send(HttpRequest request, CallShape shape, HttpResponse& reply);
  Task StartCall(InputManager& input);
  Task EndServiceCall(InputManager& input, SceneIndex next);
  Task DailyChallegeCompleteServiceCall(InputManager& input);
  Task GetNonceforRedeem(InputManager& input, int lookup);
  Task RewardHitServiceCall(InputManager& input, int lookup);
  Task BurnCoinsCall(InputManager& input);
  Task BurnVexaDrawPointCall(InputManager& input);
  // A data-pack or scratch-card purchase: what differs between the two.
  struct Purchase {
    std::string path;
    Form form;
    std::string timestamp;
    RevieType kind;
    InputManager::ErrorCodes refused;  // the error of a 406
    std::string analyticsValue;
  };
  Task BuyLives(InputManager& input, Purchase purchase, CallShape shape);
  // The timestamp of a purchase of `what` (a package, a PIN) of `kind`: a
  // new one for a new attempt, the same for a retry of one left unanswered.
  std::string AttemptTimestamp(RevieType kind, const std::string& what);

  std::string mToken;
  std::string mPlay_ID;
  std::string mReward_Nonce;
  // The latest reward lookup: an answer to an earlier one (its wheel was
  // left) is not taken by the next spin.
  int mLookup = 0;
  std::vector<CallRecord> mCalls;
  // The last purchase the service never answered, whose retry keeps its timestamp.
  struct UnansweredPurchase {
    RevieType kind;
    std::string what;
    std::string timestamp;
  };
  std::optional<UnansweredPurchase> mUnanswered;
};

}  // namespace brisko
