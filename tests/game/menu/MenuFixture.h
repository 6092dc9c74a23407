#pragma once

#include <memory>
#include <string>

#include "engine/settings/GameSettings.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/live_service/LiveService.h"

namespace brisko {

class GameObject;
class ServicesManagerClient;
class UIManager;

namespace testing {

// The real main menu against the real service on loopback, played through
// the interface driver as a player would: presses by object path, typing
// on the panels' keypads, frames of 1/50 s.
class MenuFixture : public LiveServiceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds and loads the menu with the settings pointed at the service.
  void OpenMenu();
  // Steps until every call has had its reply and its second (and a fade).
  void Settle(double seconds = 1.3);
  // Presses a path under the canvas ("PanelInit/OkButton"); fails the test
  // when it cannot be pressed.
  void Press(const std::string& path);
  // Types on the keypad of a panel, key by key.
  void Key(const std::string& keypad, const std::string& text);
  [[nodiscard]] bool Shown(const std::string& path) const;
  [[nodiscard]] std::string Text(const std::string& path) const;
  // The PIN the service last sent to a number's nine digits.
  [[nodiscard]] std::string LastPin(const std::string& nineDigits) const;
  // Plays the first open through: language, number, PIN and, for a new
  // player, the nickname; ends on the language panel with the menu's buttons.
  void LogInThroughTheMenu(const std::string& typedNumber, const std::string& nickname);

  // Ends a runner session of the logged-in player with `score`, as the
  // runner reports a run; false (and a failure) when the service refuses it.
  bool EndARunScoring(int score);

  [[nodiscard]] UIManager& menu() const;
  [[nodiscard]] ServicesManagerClient& services() const;

  GameSettings mSettings;
  std::unique_ptr<UiDriver> mDriver;
};

}  // namespace testing
}  // namespace brisko
