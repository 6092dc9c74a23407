/*
 * Gives the scene manager its six scenes and passes on what they share.
 */
#include "app/GameScenes.h"


#include "engine/core/SceneManager.h"
#include "game/ar/marker/scene/ArMarkerScene.h"
#include "game/ar/shooter/scene/ArShooterScene.h"
#include "game/menu/scene/MenuScene.h"
#include "game/runner/scene/RunnerScene.h"
#include "game/score/scene/ScoreScene.h"
#include "game/startup/scene/StartUpScene.h"

namespace brisko {

void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings, DevPinSource devPinFor) {
  RegisterStartUpScene(scenes, &settings);
  // The menu is the one scene that gets the PIN source, so it can be moved; the settings go by
  // pointer, not by copy.
  RegisterMenuScene(scenes, {.settings = &settings, .devPinFor = std::move(devPinFor)});
  RegisterRunnerScene(scenes, &settings);
  RegisterScoreScene(scenes, &settings);
  RegisterArMarkerScene(scenes, &settings);
  RegisterArShooterScene(scenes);
}

}  // namespace brisko
