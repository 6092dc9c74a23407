#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/settings/GameSettings.h"
#include "tests/game/runner/controls/QuietRunService.h"

namespace brisko {

class AudioManager;
class Collider;
class GameObject;
class InputManager;
class LerpMover;
class PathPatch;
class Transform;
class int_;

// Counts the service calls the runner makes through the scene's controls.
class CountingRunService : public testing::QuietRunService {
 public:
  void CompleteDailyChallenge(InputManager&) override { ++challengesCompleted; }
  // Leaves the lookup waiting, as a reply still on its way does.
  void RewardHit(InputManager&) override { ++rewardLookups; }
  int challengesCompleted = 0;
  int rewardLookups = 0;
};

// A small runner scene: a loop of 113 points, the runner frame, 30 track
// pieces, 10 decoration chunks with four two-point slots each, 36 obstacles,
// the four pickups, the gate and the controls the runner talks to. Slots
// have distinct places, so an obstacle's position tells which slot it took.
struct RunnerFixtureOptions {
  float vel = 0.3f;
  float maxVel = 1.0f;
  bool review = true;
  unsigned seed = 7;
};

class RunnerFixture {
 public:
  static constexpr int kObstacleLayer = 12;
  static constexpr int kCoinLayer = 13;
  static constexpr int kMagnetLayer = 14;

  explicit RunnerFixture(RunnerFixtureOptions options = {});
  ~RunnerFixture();

  void Step(int steps = 1);
  // Steps until the runner heads for `index` (it processes it on arrival).
  void RunUntilHeadingFor(int index);

  // The loop the fixture uses: a closed, slightly egg-shaped curve.
  static std::vector<Vector2> LoopPoints();

  std::unique_ptr<Scene> scene;
  GameSettings settings;
  CountingRunService service;
  LerpMover* lerp = nullptr;
  InputManager* input = nullptr;
  AudioManager* audio = nullptr;
  int_* holder = nullptr;
  Transform* follower = nullptr;
  Transform* frame = nullptr;
  Transform* character = nullptr;
  Transform* shadow = nullptr;
  Transform* camera = nullptr;
  Collider* runnerVolume = nullptr;
  GameObject* magnetRoot = nullptr;
  GameObject* gameOverPanel = nullptr;
  GameObject* revivePanel = nullptr;
  std::vector<PathPatch*> pieces;
  std::vector<Transform*> chunks;
  std::vector<Transform*> obstacles;
  Transform* magnetPickup = nullptr;
  Transform* shieldPickup = nullptr;
  Transform* boostPickup = nullptr;
  Transform* atmPickup = nullptr;
  Transform* gate = nullptr;
};

// Puts the process-wide game state as a first launch leaves it.
void ResetGameStateForTest(bool review);

}  // namespace brisko
