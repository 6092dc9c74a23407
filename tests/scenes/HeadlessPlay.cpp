/*
 * Puts the game's shared state back to a first launch, seeds the random numbers and plays one run
 * in an engine of its own, then resets the layer matrix and review flag that outlive it.
 */
#include "HeadlessPlay.h"

#include <fstream>
#include <sstream>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/GamePrefs.h"
#include "scenes/runner/RunnerScene.h"
#include "state/GameStateStorage.h"
#include "state/ScoreManager.h"

namespace brisko {

int PlayRunnerHeadless(std::uint64_t seed, const RunnerHeadlessOptions& options) {
  Time::Reset();
  Random::InitState(seed);
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  PrepareRunnerHeadless(options.review);
  int code = 0;
  {
    // Destroyed at the closing brace, so the scene is gone before the statics below are reset.
    Engine engine;
    RegisterRunnerScene(engine.scenes());
    engine.scenes().LoadNow(ToInt(SceneIndex::kRunner));
    code = RunRunnerHeadless(engine, options, seed);
  }
  Physics::ResetLayerMatrix();
  ScoreManager::isReview = false;
  return code;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace brisko
