// A run's life in the scene: start, replay, restart, game over, revive and
// the values saved on the way.
#include "game/runner/LerpMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "game/runner/PathPatch.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/TextureAnimator.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

namespace {

// A restart skips the start-up ramp: the replay fade's UNpause restores speed.
constexpr int kRampSkipped = 70;
constexpr float kS = 5.95f;
constexpr float kChunkHiddenDepth = -1000;

}  // namespace

void LerpMover::PlayGame() {
  PlaceCharacter(0, 0);
  if (textureAnimator) textureAnimator->PlayColorChange();
}

void LerpMover::ReplayGame() {
  ResetGame_2();
  if (textureAnimator) textureAnimator->PlayColorChange();
}

void LerpMover::PlayFromBeginning() {
  ResetGame_2();
  mWalkToRunTicks = kRampSkipped;
  if (textureAnimator) textureAnimator->CallRepaly();
}

void LerpMover::ResetGame_2() {
  // Control state.
  mTurnMag = 1;
  mRotationMag = 1;
  mBufferJump = false;
  mCriticalStep = false;
  mEnvPart_0_Top = 0;
  mEnvPart_1_Top = 2;
  mEnvPart_2_Top = 3;
  mCurrentRotationID = mTempRotationID = mfINTempRotationID = 0;
  mAutoRotInd = 2;
  mRangeStart = 0;
  mRangeEnd = 4;

  // Track pieces.
  for (PathPatch* piece : mRunningPatches) {
    if (piece) piece->ResetPatch();
  }
  mRunningPatches = {PathAryPaches[10], PathAryPaches[0], PathAryPaches[1]};
  PlacePiece(0, Vector3(-kS, kS, -kS));
  CurPathId = 0;
  NxtPathID = 1;

  // Motion state.
  mJumpVal = mCamMoveVal = mCamMoveValT = 0;
  mBufferTurn = 0;
  mIsTurning = false;
  mBufferRotation = 0;
  mIsRotationReversing = false;
  mCurrentLane = 0;
  mLaneChangeSign = 0;
  mAnimationStateID = -1;
  mRunToRotTicks = kIdle;
  mRunToRotTicksLIMIT = 50;
  mRunToJumpTicks = mRunToChangeLaneTicks = kIdle;
  mA = 0;
  mWalkToRunTicks = 0;
  MAX_VEL = 0;

  // Segment.
  mLen = static_cast<int>(PoAry_2.size());
  if (mLen >= 2) StartFirstSegment();

  SetAnimFloat("Speed", 0);
  SetAnimInt("Turn", 0);
  SetAnimBool("End", false);
  SetAnimBool("Start", true);

  // Placement.
  if (V && mLen >= 1) {
    V->SetLocalPosition(Vector3(PoAry_2[0], 0));
    V->SetLocalEulerAngles(Vector3(0, 0, 90));
  }
  if (RunnerRoot) {
    RunnerRoot->SetLocalEulerAngles(Vector3(0, 0, 0));
    RunnerRoot->SetLocalPosition(Vector3(0, 0, 0));
  }
  PlaceCharacter(0, 0);
  if (mCamT) {
    mCamT->SetLocalPosition(Vector3(mCamX, 0, mCamZ));
    mCamT->SetLocalEulerAngles(Vector3(0, 80, -90));
  }

  // Decoration: the five chunks of look 0 return, in the current look's scales.
  constexpr int kSlots = kChunkCount / 2;
  for (int slot = 0; slot < kSlots; ++slot) {
    Transform* current = EnvObs[static_cast<size_t>(mLevelID * kSlots + slot)];
    Transform* first = EnvObs[static_cast<size_t>(slot)];
    Vector3 scale = current ? current->localScale() : Vector3(1, 1, 1);
    if (current) {
      Vector3 p = current->position();
      p.z = kChunkHiddenDepth;
      current->SetPosition(p);
    }
    if (first) {
      first->SetLocalScale(scale);
      first->SetPosition(Vector3(0, 0, 0));
    }
  }

  mLevelID = 0;
  mMaxLevelID = 0;
  if (textureAnimator) textureAnimator->Reset();
}

void LerpMover::GameOverUI() {
  GameObject* panel = GameOverPanel;
  RevieType offer = RevieType::ScratchRevive;
  bool hasOffer = true;
  if (ScoreManager::DrawPointReviveCount() > 0) {
    offer = RevieType::VexaTolviRevive;
  } else if (ScoreManager::DataPackReviveCount() > 0) {
    offer = RevieType::DataCardRrevive;
  } else if (ScoreManager::ScractchCardReviveCount() > 0) {
    offer = RevieType::ScratchRevive;
  } else {
    hasOffer = false;
  }
  if (hasOffer) {
    if (inputManager) inputManager->ReviveText(offer);
    panel = GameOverPanelRevive;
  }
  if (panel) panel->SetActive(true);
  GameOverPanelTemp = panel;
  mTutorialHidden = TutorialPrompt != nullptr && TutorialPrompt->activeSelf();
  if (mTutorialHidden) TutorialPrompt->SetActive(false);
  UpdateScores();
}

void LerpMover::LetThereBeLife() {
  ShowCharacter(false);
  SetAnimInt("Turn", 0);
  SetAnimBool("End", false);
  SetAnimBool("Rise", true);
  mRiseUp = 0;
}

void LerpMover::UpdateScores() {
  if (!settings) {
    LogWarn("LerpMover: no game settings, the run's values are not saved");
    return;
  }
  SaveAtRunEnd(*settings, GamePrefs());
}

void LerpMover::HelpActivate(bool on) {
  mInHelpAds = mInHelpNormal = mInHelpForward = mInHelpBack = on;
  for (const IntPref& flag : prefs::kHelpFlags) SetPref(GamePrefs(), flag, on ? 0 : 1);
}

void LerpMover::OnApplicationPause(bool paused) {
  if (paused && settings) StoreSavedValuesHash(*settings, GamePrefs());
}

}  // namespace brisko
