/*
 * Runs the marker scene around the play itself: panels, status line, buttons, the in-app gift and
 * the stored totals. Start opens the play through StartServiceCall, and play begins in
 * PlayStarted, either at once offline or after the service has accepted. A cash machine hit shows
 * the wheel, whose spin comes back through RewardHit, and PlayOn returns to the board. HasAtmGift
 * and ID_Gift carry the reward's outcome to the wheel.
 */
#include "game/ar/marker/GameController.h"

#include <string>

#include "engine/ar/ARCameraView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/Browser.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/settings/GameSettings.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARGameController.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/texts/TextTable.h"

namespace brisko {

namespace {
constexpr int kNothing = 2;    // ID_Gift
constexpr int kFiveBombs = 3;  // ID_Gift
constexpr int kBombsWon = 5;
}  // namespace

void GameController::Awake() {
  Required(arController, "arController");
  HasAtmGift = -1;
  if (settings != nullptr) {
    URL_TXT = settings->URL_TXT;
    validationEnabled = settings->validationEnabled;
  }
}

void GameController::Start() {
  HasAtmGift = -1;
  StartServiceCall();
}

// The start, end and reward calls each ask this first and take a local path when it is false.
bool GameController::online() const { return !ScoreManager::isReview && settings != nullptr && !URL_TXT.empty(); }

void GameController::PlayStarted() {
  if (arCamera != nullptr) arCamera->SetEnabled(true);
  if (LoadingPanel != nullptr) LoadingPanel->SetActive(false);
}

// --- instructions and the status line ----------------------------------

void GameController::ShowInstructions() {
  if (InstructionsDialog != nullptr) InstructionsDialog->SetActive(true);
}

void GameController::HideInstructions() {
  if (InstructionsDialog != nullptr) InstructionsDialog->SetActive(false);
  // Unlike CloseInstructionsDialog, this also stores the tutorial flag and leaves the status line
  // alone.
  SetPref(GamePrefs(), prefs::kTutorialAR, "false");
}

void GameController::CloseInstructionsDialog() {
  if (InstructionsDialog != nullptr) InstructionsDialog->SetActive(false);
  SetAR_statusText(true, AR_STATUS::MARKER_NOT_FOUND);
}

void GameController::SetAR_statusText(bool show, AR_STATUS state) {
  if (ArStatusText == nullptr) return;
  ArStatusText->gameObject().SetActive(show);
  if (!show) return;
  // Cleared first, so a state without a text of its own shows an empty line instead of the last
  // message.
  ArStatusText->text.clear();
  if (state == AR_STATUS::MARKER_NOT_FOUND) ShowText(*ArStatusText, Fonts(), TextKey::kArMarkerNotFound);
}

// --- the wheel ------------------------------------------------------------

void GameController::HitATM() {
  // PlayOn hides these same three objects again; a part added here belongs there too.
  for (GameObject* part : {SpinButton, GameWheel, GameWheelPanel}) {
    if (part != nullptr) part->SetActive(true);
  }
  if (audiomanager != nullptr) audiomanager->PlayHitReward();
}

void GameController::RewardHit() { RewardHitServiceCall(); }

void GameController::selectInAppGift() {
  // Draws from 0 to 50 give nothing and leave TempString alone; 51 and up give the bombs.
  if (Random::Range(0, 100) <= 50) {
    ID_Gift = kNothing;
    return;
  }
  ID_Gift = kFiveBombs;
  // The lookup's result is dereferenced at once, so an unknown language id is replaced by English
  // first.
  const int language = LanguageId::Known(ScoreManager::LanID) ? ScoreManager::LanID : LanguageId::kEnglish;
  ScoreManager::TempString = std::string(LookUpText(TextKey::kArFiveBombs, language)->text);
  // In hand before the wheel stops.
  if (arController != nullptr) arController->getBomb(kBombsWon);
}

void GameController::PlayOn() {
  for (GameObject* part : {GameWheel, GameWheelPanel, SpinButton}) {
    if (part != nullptr) part->SetActive(false);
  }
  if (arController != nullptr) arController->PlayWithMarker();
}

// --- game over and leaving --------------------------------------------------

void GameController::GameOver() {
  if (GameOverPanel != nullptr) GameOverPanel->SetActive(true);
}

void GameController::Click_MainMenu() {
  if (LoadingPanel != nullptr) LoadingPanel->SetActive(true);
  // Leaving this way banks the diamonds and settles the best score before the scene loads.
  EndServiceCall(SceneIndex::kMainMenu);
}

void GameController::Click_Relpay() {
  if (LoadingPanel != nullptr) LoadingPanel->SetActive(true);
  EndServiceCall(SceneIndex::kArMarkerGame);
}

// This and the two methods below load the scene directly: no diamonds are banked and the service
// is not told.
void GameController::ClickBackButton() { LoadScene(SceneIndex::kMainMenu); }

void GameController::MainMenu() { LoadScene(SceneIndex::kMainMenu); }

void GameController::Replay() { LoadScene(SceneIndex::kArMarkerGame); }

void GameController::OpenDialogLink() {
  if (settings != nullptr && !settings->WebPage.empty()) Browser::Open(settings->WebPage);
}

// Not repeatable: each call adds the run's diamonds again, and EndServiceCall's mLeaving flag
// keeps it to one call. With 40 in the bank and 5 found, 45 goes to both the preferences and
// ScoreManager. Without a marker game, score and diamonds count as 0.
int GameController::AddDiamondsToBank() {
  const int played = arController != nullptr ? arController->score : 0;
  const int found = arController != nullptr ? arController->diamonds : 0;
  const int total = GetPref(GamePrefs(), prefs::kDiamondBank) + found;
  SetPref(GamePrefs(), prefs::kDiamondBank, total);
  ScoreManager::SetRemainingDiamonds(total);
  LogInfo("Total Diamonds : {}", total);
  return played;
}

void GameController::RaiseBestScore(int score) {
  // An equal score writes nothing; a higher one goes to both ScoreManager and the preferences, so
  // the two stay in step.
  if (score <= ScoreManager::HighScoreAR()) return;
  ScoreManager::SetHighScoreAR(score);
  SetPref(GamePrefs(), prefs::kHighScoreAR, score);
}

}  // namespace brisko
