#include "app/GameScenes.h"

#include "app/DevLogin.h"
#include "platform/core/SceneManager.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/runner/RunnerScene.h"
#include "scenes/score/ScoreScene.h"
#include "scenes/startup/StartUpScene.h"

namespace brisko {

void RegisterGameScenes(SceneManager& scenes, const GameSettings& settings, const std::filesystem::path& devSmsOutbox) {
  RegisterStartUpScene(scenes, &settings);
  MenuSceneOptions menu{.settings = &settings};
  if (!devSmsOutbox.empty()) {
    menu.devPinFor = [devSmsOutbox](const std::string& nineDigits) { return DevOutboxPin(devSmsOutbox, nineDigits); };
  }
  RegisterMenuScene(scenes, std::move(menu));
  RegisterRunnerScene(scenes, &settings);
  RegisterScoreScene(scenes, &settings);
}

}  // namespace brisko
