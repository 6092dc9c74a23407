#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/EmbeddedService.h"
#include "app/HttpPolling.h"
#include "app/HttpSettling.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/settings/GameSettings.h"

namespace brisko::testing {

// The real game service on a free loopback port (the game's embedded one,
// SQLite in a folder of its own), a fresh preference store, a fresh game
// HTTP client and an engine that polls it, stepped at 60 frames a second.
// As in a headless run, each frame waits for the replies to its requests
// (HttpSettling); a test that wants them in flight removes mSettling.
class LiveServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs `mobile` in as a player would; the preference store then holds
  // the player's keys.
  void LogIn(const std::string& mobile = "771234567");
  [[nodiscard]] std::string Base() const { return mService->base(); }
  // The repository's game settings with every service base pointed at this service.
  [[nodiscard]] GameSettings SettingsForThisService() const;
  // `brisko-service admin ARGS` on the service's database, as an operator
  // would run it; the exit code.
  int Admin(const std::string& args);
  // A loopback address nothing listens on.
  [[nodiscard]] static std::string DeadBase();

  // Frames of 1/60 s until `done` holds or `seconds` of game time pass;
  // whether it held.
  bool StepUntil(const std::function<bool()>& done, double seconds = 5);
  void Step(int frames = 1);
  // A request of the test's own, answered before it returns (not through the game's client).
  [[nodiscard]] static HttpResponse Fetch(const HttpRequest& request);
  // Restarts the service on `port` with the same database.
  void RestartServiceOn(std::uint16_t port);
  // Restarts the service (on a free port, same database) with its settings
  // file edited: each `from` text replaced by its `to`.
  void RestartServiceWith(const std::vector<std::pair<std::string, std::string>>& edits);

  std::filesystem::path mDir;
  std::filesystem::path mConfig{BRISKO_CONFIG_FILE};
  std::unique_ptr<EmbeddedService> mService;
  Engine mEngine;
  HttpPolling mPolling;
  HttpSettling mSettling;
};

}  // namespace brisko::testing
