#include "app/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/runner/RunnerScene.h"
#include "scenes/startup/StartUpScene.h"

namespace brisko {

void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings) {
  RegisterStartUpScene(scenes, &settings);
  RegisterMenuScene(scenes, {.settings = &settings});
  RegisterRunnerScene(scenes, &settings);
}

}  // namespace brisko
