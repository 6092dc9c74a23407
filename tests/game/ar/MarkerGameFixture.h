#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HttpPolling.h"
#include "app/HttpSettling.h"
#include "engine/core/Engine.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/UiDriver.h"

namespace brisko {

class ARGameController;
class ARWheel;
class GameController;
class GameObject;
class SimulatedARBackend;

namespace testing {

// The real marker game scene, with the simulated marker (shown and hidden
// by the test), a fresh preference store and the player's volume out of
// harm's way unless a test wants the character to meet what comes.
class MarkerGameTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(nullptr); }
  void TearDown() override;

  // Builds scene 4 with `settings` (none: offline).
  void Open(const GameSettings* settings, bool harmless = true);
  void ShowMarker(bool shown);
  // Fixed steps of 0.02 s, one frame each.
  void Step(int steps = 1) { mDriver->Step(steps); }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 50 + 0.5)); }
  // Presses the start button and runs through the 3-2-1.
  void StartAndCount();
  [[nodiscard]] bool StartButtonShown() const;
  [[nodiscard]] std::vector<GameObject*> Spawned(const std::string& tag) const;

  // Service calls: polled each frame, each frame's replies awaited.
  HttpPolling mPolling;
  HttpSettling mSettling;
  Engine mEngine;
  std::unique_ptr<UiDriver> mDriver;
  SimulatedARBackend* mMarker = nullptr;
  ARGameController* game = nullptr;
  GameController* flow = nullptr;
  ARWheel* wheel = nullptr;
};

}  // namespace testing
}  // namespace brisko
