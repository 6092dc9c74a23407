#pragma once

#include <string>

#include "game/runner/controls/RunService.h"

namespace brisko::testing {

// A runner service that answers nothing: each test double overrides only
// the calls it plays a part in.
class QuietRunService : public RunService {
 public:
  void StartServiceCall(InputManager&) override {}
  void CompleteDailyChallenge(InputManager&) override {}
  void EndgameService(InputManager&, SceneIndex) override {}
  void RewardHit(InputManager&) override {}
  void BurnCoinsService(InputManager&) override {}
  void BurnVexaDrawPointService(InputManager&) override {}
  void AddPackServiceCall(InputManager&, int) override {}
  void RechargeServiceCall(InputManager&, const std::string&) override {}
};

}  // namespace brisko::testing
