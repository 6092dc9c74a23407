#include "app/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/ar_marker/ArMarkerScene.h"
#include "scenes/ar_shooter/ArShooterScene.h"
#include "scenes/runner/RunnerScene.h"
#include "scenes/score/ScoreScene.h"
#include "state/SceneIndex.h"

namespace brisko {

void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings) {
  // Start-up and main menu are placeholders until their controllers exist.
  scenes.Register(ToInt(SceneIndex::kStartUp), "StartUp", [](Scene& scene) { scene.CreateObject("InitLoader"); });
  scenes.Register(ToInt(SceneIndex::kMainMenu), "MainMenu", [](Scene& scene) { scene.CreateObject("UIManager"); });
  RegisterRunnerScene(scenes, &settings);
  RegisterScoreScene(scenes, &settings);
  RegisterArMarkerScene(scenes, &settings);
  RegisterArShooterScene(scenes);
}

}  // namespace brisko
