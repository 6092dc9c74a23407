#include "app/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/runner/RunnerScene.h"

namespace brisko {

void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings) {
  // Start-up and main menu are placeholders until their controllers exist.
  scenes.Register(0, "StartUp", [](Scene& scene) { scene.CreateObject("InitLoader"); });
  scenes.Register(1, "MainMenu", [](Scene& scene) { scene.CreateObject("UIManager"); });
  RegisterRunnerScene(scenes, &settings);
}

}  // namespace brisko
