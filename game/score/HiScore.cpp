#include "game/score/HiScore.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/Files.h"
#include "game/common/sharing/ScreenshotShare.h"
#include "game/common/state/RunEarnings.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/TextTable.h"

namespace brisko {

namespace {

// Captions leave the game with the picture, for apps without its legacy fonts.
std::string EnglishText(TextKey key) { return std::string(LookUpText(key, LanguageId::kEnglish)->text); }

}  // namespace

void HiScore::Awake() {
  if (PanelReward != nullptr) PanelReward->SetActive(false);
}

// The run's coins and a new best were kept as the screen opened; both ways
// back to the runner start the next run from nothing.
void HiScore::ReplayGame() {
  if (PanelLoading != nullptr) PanelLoading->SetActive(true);
  StartFreshRun();
  LoadScene(SceneIndex::kRunner);
}

void HiScore::Click_Skip() {
  StartFreshRun();
  LoadScene(SceneIndex::kRunner);
}

void HiScore::Click_MainMenu() {
  if (PanelLoading != nullptr) PanelLoading->SetActive(true);
  LoadScene(SceneIndex::kMainMenu);
}

void HiScore::Click_ShowScore() {
  ScoreManager::Show_Wheel_Reward = false;
  ScoreManager::Show_Reward = false;
  if (PanelReward != nullptr) PanelReward->SetActive(false);
  if (PanelScore != nullptr) PanelScore->SetActive(true);
}

void HiScore::ShareScreenPicture() { StartTask(SaveAndShare()); }

Task HiScore::SaveAndShare() {
  std::vector<GameObject*> hidden{ShareButtonOB, PlayButtonOB, MenuButtonOB};
  co_await CaptureAndShare(std::move(hidden), EnglishText(TextKey::kShareCaption), ShareButtonOB);
}

void HiScore::ShareNative() { ShareIfPresent(Files::InAssets("AA.png"), EnglishText(TextKey::kShareScoredCaption)); }

void HiScore::ScheduleNotification() {}

}  // namespace brisko
