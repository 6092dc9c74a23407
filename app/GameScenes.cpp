/*
 * Hands the scene manager to each scene's registration, along with a pointer to the one settings
 * object for all but the AR shooter, so that object must stay at its address while scenes use it.
 */
#include "app/GameScenes.h"


#include "platform/core/SceneManager.h"
#include "scenes/ar_marker/ArMarkerScene.h"
#include "scenes/ar_shooter/ArShooterScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/runner/RunnerScene.h"
#include "scenes/score/ScoreScene.h"
#include "scenes/startup/StartUpScene.h"

namespace brisko {

void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings, DevPinSource devPinFor) {
  RegisterStartUpScene(scenes, &settings);
  RegisterMenuScene(scenes, {.settings = &settings, .devPinFor = std::move(devPinFor)});
  RegisterRunnerScene(scenes, &settings);
  RegisterScoreScene(scenes, &settings);
  RegisterArMarkerScene(scenes, &settings);
  RegisterArShooterScene(scenes);
}

}  // namespace brisko
