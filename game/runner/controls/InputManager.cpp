#include "game/runner/controls/InputManager.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/common/sharing/ScreenshotShare.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/RunEarnings.h"
#include "game/common/state/ScoreManager.h"
#include "game/common/texts/FontSet.h"
#include "game/common/texts/LanguageId.h"
#include "game/common/texts/ShowText.h"
#include "game/common/texts/TextTable.h"
#include "game/runner/LerpMover.h"
#include "game/runner/controls/CountDown.h"
#include "game/runner/controls/RunService.h"

namespace brisko {

namespace {

constexpr int kDecidingTick = 4;  // the third moved frame after the touch began
constexpr int kJumpAgainAfterMoves = 20;

// The caption goes with the shared picture as plain text, so it is English.
std::string ShareCaption() { return std::string(LookUpText(TextKey::kShareCaption, LanguageId::kEnglish)->text); }

}  // namespace

void InputManager::Awake() {
  // Off when a part is missing: its frames would reach for it.
  if (!WiringComplete()) {
    SetEnabled(false);
    return;
  }
  // The two toggles show what is heard: on while that sound plays (the
  // scene hands their negation to SFX_Button and Music_Button).
  mWiring.MUSIC_BT->SetIsOnWithoutNotify(!ScoreManager::MUSIC_OFF);
  mWiring.SFX_BT->SetIsOnWithoutNotify(!ScoreManager::SFX_OFF);
  ScoreManager::Show_Wheel_Reward = false;
  SetUpReviveOffer();
}

bool InputManager::WiringComplete() const {
  const Wiring& w = mWiring;
  // Every missing one is named, not just the first.
  return RequiredAll({
      {w.Lerp, "Lerp"},
      {w.audioManager, "audioManager"},
      {w.CoinLBL, "CoinLBL"},
      {w.pauseButton, "pauseButton"},
      {w.SFX_BT, "SFX_BT"},
      {w.MUSIC_BT, "MUSIC_BT"},
      {w.RevivePanel, "RevivePanel"},
      {w.RevivePointsTxt, "RevivePointsTxt"},
      {w.ReveivTxt, "ReveivTxt"},
      {w.PackageButton, "PackageButton"},
      {w.ScratchCardButton, "ScratchCardButton"},
      {w.PanelDrawpointDialog, "PanelDrawpointDialog"},
      {w.PanelEnterPackDialog, "PanelEnterPackDialog"},
      {w.PanelEnterPinDialog, "PanelEnterPinDialog"},
      {w.reviveCoutShowTxt, "reviveCoutShowTxt"},
      {w.reviveLBL, "reviveLBL"},
      {w.ShareButtonOB, "ShareButtonOB"},
      {w.RunButtonOB, "RunButtonOB"},
  });
}

void InputManager::Start() {
  mPackageValue = 29;
  if (!ScoreManager::isReview && runService != nullptr) {
    mSerNm = ServiceNames::StartService;
    runService->StartServiceCall(*this);
    return;
  }
  if (ScoreManager::isReview) {
    mWiring.RevivePanel->SetActive(false);
    mWiring.ReveivTxt->SetEnabled(false);
  } else {
    LogInfo("runner: no game service; playing offline");
  }
  StartCountDown();
}

void InputManager::StartCountDown() {
  if (countDown != nullptr) countDown->SetEnabled(true);
}

// --- swipes -------------------------------------------------------------

void InputManager::Update() {
  if (lockInput) return;
  if (Input::touchCount() == 0) {
    mHasLiftFinger = true;
    return;
  }
  const Touch touch = Input::GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::kBegan:
      mBeginScreenPo = touch.position;
      mTick = 1;
      mMoveTicks = 0;
      mTouchSenses = true;
      mJumpedlastTime = false;
      mHasLiftFinger = false;
      break;
    case TouchPhase::kMoved: HandleMoved(touch.position); break;
    case TouchPhase::kStationary: break;
    case TouchPhase::kEnded:
    case TouchPhase::kCanceled:
      mTick = -1;
      mTouchSenses = false;
      mJumpedlastTime = false;
      mMoveTicks = 0;
      mHasLiftFinger = true;
      break;
  }
}

void InputManager::HandleMoved(Vector2 position) {
  ++mMoveTicks;
  if (!mTouchSenses && mHasLiftFinger) {
    // A touch whose beginning was not seen (it began while input was locked):
    // arm it from here.
    mBeginScreenPo = position;
    mTick = 1;
    mTouchSenses = true;
    return;
  }
  if (mTick > 0) {
    mScreenPo = mBeginScreenPo - position;
    X_Mul = mScreenPo.x < 0 ? -1 : 1;
    Y_Mul = mScreenPo.y < 0 ? -1 : 1;
    ++mTick;
    if (mTick == kDecidingTick) DecideSwipe();
  }
  mHasLiftFinger = false;
}

void InputManager::DecideSwipe() {
  if (std::abs(mScreenPo.x) > std::abs(mScreenPo.y)) {
    if (X_Mul == 1) {
      mWiring.Lerp->TrackChangeL();
    } else {
      mWiring.Lerp->TrackChangeR();
    }
    mJumpedlastTime = false;
  } else if (Y_Mul == 1) {
    mWiring.Lerp->MoveDown();
    mJumpedlastTime = false;
  } else if (!mJumpedlastTime || mMoveTicks > kJumpAgainAfterMoves) {
    mWiring.Lerp->Jump();
    mMoveTicks = 0;
    mJumpedlastTime = true;
  }
  mTick = -1;
  mTouchSenses = false;
}

// --- buttons and toggles -----------------------------------------------

void InputManager::PlayButton() {
  if (mPlay) {
    mWiring.Lerp->PlayGame();
  } else {
    mWiring.Lerp->ReplayGame();
  }
  mPlay = false;
  mWiring.Lerp->SetEnabled(true);
  mWiring.pauseButton->SetEnabled(true);
}

void InputManager::PauseButton() {
  if (lockInput) return;
  lockInput = true;
  mWiring.Lerp->PauseGame();
}

void InputManager::RepalyButton() {
  mWiring.Lerp->UNpause();
  lockInput = false;
}

void InputManager::ExitGame() {
  KeepRun();
  Engine::Quit();
}

// A restart is a replay from the pause panel: the run's earnings are kept,
// its session closed, and the next run starts from nothing.
void InputManager::RestartRun() {
  Time::timeScale = 1;
  Click_Replay();
}

void InputManager::SFX_Button(bool off) {
  mWiring.audioManager->SFX_turnOn(!off);
  SetPref(GamePrefs(), prefs::kPauseSfxOff, off ? 1 : 0);
}

void InputManager::Music_Button(bool off) {
  mWiring.audioManager->BG_turnOn(!off);
  SetPref(GamePrefs(), prefs::kPauseMusicOff, off ? 1 : 0);
}

void InputManager::Help_Button(bool on) { mWiring.Lerp->HelpActivate(on); }

void InputManager::SettingsBack() {
  if (mWiring.Lerp->MaxLevelID() > 0 && mWiring.AdPlayButton != nullptr) mWiring.AdPlayButton->SetEnabled(true);
}

void InputManager::Share_Button() { ShareScreenshot(); }

void InputManager::ShareScreenPicture() { StartTask(SaveAndShare()); }

void InputManager::Click_Replay() {
  KeepRun();
  // The play session ends with this run's score; the next run asks for its own.
  EndgameService(SceneIndex::kRunner);
}

// The score screen keeps the run's earnings as it opens and counts them up.
void InputManager::Click_MainMenu() {
  if (LoadingPanel != nullptr) LoadingPanel->SetActive(true);
  EndgameService(SceneIndex::kScoreScreen);
}

void InputManager::Click_HOME() {
  Time::timeScale = 1;
  KeepRun();
  EndgameService(SceneIndex::kMainMenu);
}

void InputManager::KeepRun() { KeepRunEarnings(mWiring.Lerp->wiring().settings, GamePrefs()); }

// --- called by the runner ----------------------------------------------

void InputManager::EndgameService(SceneIndex next) {
  if (ScoreManager::isReview || runService == nullptr) {
    LoadScene(next);
    return;
  }
  runService->EndgameService(*this, next);
}

void InputManager::CompleteDailyChallenge() {
  if (ScoreManager::isReview || runService == nullptr) return;
  runService->CompleteDailyChallenge(*this);
}

// --- sharing -------------------------------------------------------------

void InputManager::ShareScreenshot() { ShareIfPresent(Files::InData("wowmoment.png"), ShareCaption()); }

Task InputManager::SaveAndShare() {
  std::vector<GameObject*> hidden{mWiring.ShareButtonOB, mWiring.RunButtonOB};
  co_await CaptureAndShare(std::move(hidden), ShareCaption(), mWiring.ShareButtonOB);
}

}  // namespace brisko
