#pragma once

#include <string>

#include "game/common/state/SceneIndex.h"

namespace brisko {

class InputManager;

// The runner scene's calls to the game service. The scene runs without one
// when it plays offline; a service-backed implementation runs each call as
// a task of the scene and reports back to the InputManager it is given.
class RunService {
 public:
  virtual ~RunService() = default;
  // Opens a play session; enables the countdown once one is received.
  virtual void StartServiceCall(InputManager& input) = 0;
  virtual void CompleteDailyChallenge(InputManager& input) = 0;
  // Closes the run, then loads `next` whatever the outcome.
  virtual void EndgameService(InputManager& input, SceneIndex next) = 0;

  // The wallet calls of the revive offer. The coin revive only reports the
  // coins already taken, then hands back to InputManager::CoinReviveReported;
  // the three purchases hand the lives bought to
  // InputManager::PaidLivesReceived, or show their error.
  virtual void BurnCoinsService(InputManager& input) = 0;
  virtual void BurnVexaDrawPointService(InputManager& input) = 0;
  virtual void AddPackServiceCall(InputManager& input, int package) = 0;
  virtual void RechargeServiceCall(InputManager& input, const std::string& pin) = 0;
  // The spin wheel's reward lookup: leaves the result in input.HasAtmGift
  // (with ID_Gift and the reward text), falling back to
  // input.SelectInAppGifts() when the service grants nothing.
  virtual void RewardHit(InputManager& input) = 0;
};

}  // namespace brisko
