#pragma once

#include <string>

#include "engine/settings/GameSettings.h"
#include "server/admin/AdminCommands.h"
#include "tests/support/live_service/LiveService.h"

namespace brisko {

class InputManager;
class LerpMover;
class RunServiceClient;

namespace testing {

// The real runner scene built with the game's settings, its service base
// pointed at the real service (or at whatever a test names), with stand-ins
// for the menu and the score screen so that leaving has somewhere to go.
class OnlineRunnerTest : public LiveServiceTest {
 protected:
  void SetUp() override;

  // Loads the runner as the menu would, with the game state of the stored keys.
  void LoadRunner(bool review = false);
  void UseBase(const std::string& base);
  // Steps until the countdown has been switched on by the start of play.
  bool WaitForCountdown(double seconds = 3);

  [[nodiscard]] InputManager& input();
  [[nodiscard]] RunServiceClient& client();
  [[nodiscard]] int sceneIndex();
  [[nodiscard]] bool countdownOn();
  [[nodiscard]] bool errorShown();
  [[nodiscard]] bool retryShown();
  [[nodiscard]] std::string errorText();
  // An operator's command on the service's database; what it printed.
  std::string Admin(const AdminRequest& request);

  GameSettings mSettings;
};

}  // namespace testing
}  // namespace brisko
