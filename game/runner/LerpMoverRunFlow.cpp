// A run's life in the scene: start, replay, restart, game over, revive and
// the values saved on the way.
#include "game/runner/LerpMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/GamePrefs.h"
#include "game/common/state/GameStateStorage.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/SaveHashes.h"
#include "game/common/state/ScoreManager.h"
#include "game/runner/PathPatch.h"
#include "game/runner/controls/InputManager.h"
#include "game/runner/controls/TextureAnimator.h"

namespace brisko {

namespace {

// A restart skips the start-up ramp: the replay fade's UNpause restores speed.
constexpr int kRampSkipped = 70;
constexpr float kS = 5.95f;
// A decoration chunk is put away by moving it to this z, not by deactivating it.
constexpr float kChunkHiddenDepth = -1000;

}  // namespace

void LerpMover::PlayGame() {
  PlaceCharacter(0, 0);
  if (mWiring.textureAnimator) mWiring.textureAnimator->PlayColorChange();
}

// Unlike PlayFromBeginning, this leaves walkToRunTicks at the 0 set by the reset, so the start-up
// ramp runs again.
void LerpMover::ReplayGame() {
  ResetGame_2();
  if (mWiring.textureAnimator) mWiring.textureAnimator->PlayColorChange();
}

void LerpMover::PlayFromBeginning() {
  ResetGame_2();
  // Must follow the reset, which sets the counter to 0. At 70 it is already past the 14 steps of
  // the ramp.
  mSpeed.walkToRunTicks = kRampSkipped;
  if (mWiring.textureAnimator) mWiring.textureAnimator->CallRepaly();
}

// Puts layout, lanes, turn, speed and placement back to the start of the loop, but leaves
// mSchedule alone, so laps, obstacle sets and pickup counts carry on. All three running pieces
// must be set beforehand, as each is dereferenced.
void LerpMover::ResetGame_2() {
  // The layout starts afresh; the pieces it held go back to the pool, and
  // the decoration below returns from the look it last showed.
  for (PathPatch* piece : mLayout.runningPatches) piece->ResetPatch();
  // Read before the layout's Reset, which sets levelID back to 0; the decoration loop below still
  // needs the old look.
  const int lastLook = mLayout.levelID;
  mLayout.Reset();
  // A restart draws its next pieces from the first four variants.
  mLayout.rangeEnd = 4;
  mLayout.runningPatches = {mWiring.PathAryPaches[10], mWiring.PathAryPaches[0], mWiring.PathAryPaches[1]};
  PlacePiece(0, Vector3(-kS, kS, -kS));
  CurPathId = 0;
  NxtPathID = 1;

  // Motion state.
  mLanes.Reset();
  mTurn.Reset();
  mJump.runToJumpTicks = kIdle;
  mJump.jumpVal = 0;
  mJump.bufferJump = false;
  mCam.moveVal = mCam.moveValT = 0;
  mAnimationStateID = -1;
  mSpeed.effective = 0;
  mSpeed.walkToRunTicks = 0;
  MAX_VEL = 0;

  // Segment.
  mPath.len = static_cast<int>(PoAry_2.size());
  // A segment needs two points. With one point the follower is still placed on it below, and with
  // none it stays where it is.
  if (mPath.len >= 2) StartFirstSegment();

  SetAnimFloat("Speed", 0);
  SetAnimInt("Turn", 0);
  SetAnimBool("End", false);
  SetAnimBool("Start", true);

  // Placement.
  if (mPath.len >= 1) {
    mWiring.V->SetLocalPosition(Vector3(PoAry_2[0], 0));
    mWiring.V->SetLocalEulerAngles(Vector3(0, 0, 90));
  }
  mWiring.RunnerRoot->SetLocalEulerAngles(Vector3(0, 0, 0));
  mWiring.RunnerRoot->SetLocalPosition(Vector3(0, 0, 0));
  PlaceCharacter(0, 0);
  mWiring.mCamT->SetLocalPosition(Vector3(mCam.x, 0, mCam.z));
  mWiring.mCamT->SetLocalEulerAngles(Vector3(0, 80, -90));

  // Decoration: the five chunks of look 0 return, in the last look's scales.
  constexpr int kSlots = kChunkCount / 2;
  for (int slot = 0; slot < kSlots; ++slot) {
    // Look 1 holds chunks 5 to 9, so slot 2 takes its scale from chunk 7 and hands it to chunk 2.
    Transform& current = *mWiring.EnvObs[static_cast<size_t>(lastLook * kSlots + slot)];
    Transform& first = *mWiring.EnvObs[static_cast<size_t>(slot)];
    const Vector3 scale = current.localScale();
    Vector3 p = current.position();
    p.z = kChunkHiddenDepth;
    current.SetPosition(p);
    first.SetLocalScale(scale);
    // Must come after the old chunk is moved away: when the last look was 0, both references are
    // the same chunk, and the other order would leave it hidden.
    first.SetPosition(Vector3(0, 0, 0));
  }

  if (mWiring.textureAnimator) mWiring.textureAnimator->Reset();
}

void LerpMover::GameOverUI() {
  GameObject* panel = mWiring.GameOverPanel;
  RevieType offer = RevieType::ScratchRevive;
  bool hasOffer = true;
  // The first kind of revive with a count above 0 is offered, in this order. With none left, the
  // plain game-over panel is shown.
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
    mWiring.inputManager->ReviveText(offer);
    panel = mWiring.GameOverPanelRevive;
  }
  panel->SetActive(true);
  GameOverPanelTemp = panel;
  // Remembers whether the prompt was showing, so that a revive need not bring up one that was
  // already hidden.
  mStops.tutorialHidden = mWiring.TutorialPrompt->activeSelf();
  if (mStops.tutorialHidden) mWiring.TutorialPrompt->SetActive(false);
  UpdateScores();
}

void LerpMover::LetThereBeLife() {
  ShowCharacter(false);
  SetAnimInt("Turn", 0);
  SetAnimBool("End", false);
  SetAnimBool("Rise", true);
  // Starts the ten-step rise: Reviving() is true from here until the counter reaches 10.
  mStops.riseUp = 0;
}

void LerpMover::UpdateScores() {
  // The save needs the settings for its hashes, so without them nothing is written and the run
  // goes on.
  if (!mWiring.settings) {
    LogWarn("LerpMover: no game settings, the run's values are not saved");
    return;
  }
  SaveAtRunEnd(*mWiring.settings, GamePrefs());
}

void LerpMover::HelpActivate(bool on) {
  mHelp.ads = mHelp.normal = mHelp.forward = mHelp.back = on;
  // The stored flags are inverted: 0 means help is on and 1 means it is off.
  for (const IntPref& flag : prefs::kHelpFlags) SetPref(GamePrefs(), flag, on ? 0 : 1);
}

void LerpMover::OnApplicationPause(bool paused) {
  // Acts only on entering the pause, not on resuming, and does nothing without settings.
  if (paused && mWiring.settings) StoreSavedValuesHash(*mWiring.settings, GamePrefs());
}

}  // namespace brisko
