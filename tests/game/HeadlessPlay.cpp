/*
 * Plays one seeded run of the runner scene in an engine of its own and returns its exit code,
 * setting the clock, random numbers, preferences and review flag first so that no earlier test
 * shapes the run.
 */
#include "HeadlessPlay.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/GamePrefs.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/scene/RunnerScene.h"

namespace brisko {

int PlayRunnerHeadless(std::uint64_t seed, const RunnerHeadlessOptions& options) {
  Time::Reset();
  Random::InitState(seed);
  InstallGamePrefs(nullptr);
  LoadGameState(GamePrefs());
  PrepareRunnerHeadless(options.review);
  int code = 0;
  {
    Engine engine;
    RegisterRunnerScene(engine.scenes());
    engine.scenes().LoadNow(ToInt(SceneIndex::kRunner));
    code = RunRunnerHeadless(engine, options, seed);
  }
  // The engine's block has closed, so nothing still runs on this shared state when it is put back.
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
