/*
 * Runs the marker game as two tasks. StartGame starts GameStarter, which counts down, sets
 * isPlaying and starts SpawnObjects; that one raises the score, sets the difficulty from it and
 * spawns obstacles and pickups. MarkerLost, MidGame and EndGame all go through StopRun, then set
 * the flags that decide whether and how play may resume. Update scrolls the ground and keeps the
 * start button in step with isPlaying and isCount.
 */
#include "game/ar/marker/ARGameController.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweener.h"
#include "engine/core/FreshStart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/ScreenSleep.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/GamePrefs.h"
#include "engine/task/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "game/ar/marker/ARStatus.h"
#include "game/ar/marker/ARTracking.h"
#include "game/ar/marker/CountDownAR.h"
#include "game/ar/marker/GameController.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/PrefKeys.h"
#include "game/common/state/ScoreManager.h"

namespace brisko {

// The statics outlive the scene, so a fresh start has to put them back. Initialising this constant
// registers the reset; its value is not read.
[[maybe_unused]] static const bool kPaceResetForFreshStart = ResetForFreshStart([] {
  ARGameController::speed = ARGameController::spawnTime = 1.0f;
  ARGameController::isPlaying = false;
});

namespace {
constexpr float kLaneSeconds = 0.2f;
constexpr float kTurnSeconds = 1.0f;
constexpr double kPickupDelaySeconds = 0.5;
const Vector3 kCashMachineScale{0.08f, 0.08f, 0.34f};
const Vector3 kDiamondScale{0.6f, 0.6f, 0.7f};
const Vector3 kBombPickupScale{0.6f, 0.6f, 1.0f};
const Vector3 kThrownBombScale{0.5f, 0.5f, 0.5f};
const Vector3 kUprightPosition{0.337f, 0.388f, -0.558f};
const Vector3 kUprightAngles{70, 0, 0};
const Vector3 kFlatPosition{0, 0.012f, 0};
const Vector3 kFlatAngles{0, 0, 0};
}  // namespace

void ARGameController::Awake() {
  Required(CharacterRoot, "CharacterRoot");
  Required(PositionLeft, "PositionLeft");
  Required(PositionRight, "PositionRight");
  Required(ObstacleLeft, "ObstacleLeft");
  Required(ObstacleRight, "ObstacleRight");
  Required(SpawnParent, "SpawnParent");
  Required(ATMSpawner, "ATMSpawner");
  Required(gameController, "gameController");
  // A run left by the back button leaves no game playing in the next scene.
  isPlaying = false;
  ScreenSleep::KeepScreenOn(true);
}

// Undoes the request made in Awake, so the screen stays on only for this scene.
void ARGameController::OnDestroy() { ScreenSleep::KeepScreenOn(false); }

void ARGameController::Start() {
  const int id = ScoreManager::CharacterID;
  // An id outside the array, or an empty slot, activates no character and leaves RunAni as it was.
  // This is why RunAni is tested before each use.
  if (id >= 0 && id < static_cast<int>(CharacterAry.size()) && CharacterAry[static_cast<size_t>(id)] != nullptr) {
    GameObject& character = *CharacterAry[static_cast<size_t>(id)];
    character.SetActive(true);
    RunAni = character.GetComponent<Animator>();
  }
  // The draw is 0 to 9, so the left lane comes up six times in ten.
  CharacterPosition = Random::Range(0, 10) < 6 ? 1 : 2;
  const Transform* lane = CharacterPosition == 1 ? PositionLeft : PositionRight;
  if (CharacterRoot != nullptr && lane != nullptr) {
    Tweener::Of(CharacterRoot->gameObject()).MoveAxisTo(2, lane->position().z, kLaneSeconds, Space::kWorld);
  }
  if (gameController != nullptr) {
    if (GetPref(GamePrefs(), prefs::kTutorialAR) == "true") {
      gameController->ShowInstructions();
    } else {
      gameController->HideInstructions();
    }
    gameController->SetAR_statusText(true, AR_STATUS::MARKER_NOT_FOUND);
  }
  score = bombs = diamonds = 0;
  // isDead is true until this point, and StartGame refuses to run while it is.
  isDead = false;
  ShowStartButton(false);
  ShowBombs();
  firstATMTime = Random::Range(ATMRandom1, ATMRandom2);
}

// --- buttons -------------------------------------------------------------

void ARGameController::StartPlay() {
  // After a cash machine isWheel blocks the button until PlayWithMarker clears it.
  if (isWheel || isPlaying) return;
  ShowStartButton(false);
  StartGame();
}

void ARGameController::StartGame() {
  if (isDead) return;
  // A countdown still running is dropped first; two of them would each start a spawning task.
  StopTask(GameStartRoutine);
  GameStartRoutine = StartTask(GameStarter());
}

void ARGameController::PlayWithMarker() {
  isWheel = false;
  // With no marker in view the button stays away, and MarkerFound brings it up later because
  // isWheel is now false.
  if (ARHandler != nullptr && ARHandler->isMarkerFound) ShowStartButton(true);
}

void ARGameController::SwitchCharacterPosition() {
  if (!isPlaying || CharacterRoot == nullptr) return;
  CharacterPosition = CharacterPosition == 1 ? 2 : 1;
  const Transform* lane = CharacterPosition == 1 ? PositionLeft : PositionRight;
  Tweener::Of(CharacterRoot->gameObject()).MoveAxisTo(2, lane->localPosition().z, kLaneSeconds, Space::kLocal);
  if (audiomanager != nullptr) audiomanager->Play_Jump();
}

void ARGameController::spawnBomb() {
  if (!isPlaying || bombs <= 0 || bomb == nullptr) return;
  const Transform* lane = CharacterPosition == 1 ? PositionLeft : PositionRight;
  Spawn(*bomb, lane->position(), EulerDegrees({0, 180, 0}), kThrownBombScale);
  --bombs;
  ShowBombs();
}

void ARGameController::SwitchOrientation() {
  if (mainGame == nullptr) return;
  Tweener& tween = Tweener::Of(mainGame->gameObject());
  tween.MoveTo(isFlat ? kUprightPosition : kFlatPosition, kTurnSeconds, Space::kLocal);
  tween.RotateToEuler(isFlat ? kUprightAngles : kFlatAngles, kTurnSeconds, Space::kLocal);
  // Flipped as the turn begins, not when it ends, so a press during the turn already aims for the
  // other pose.
  isFlat = !isFlat;
}

void ARGameController::getBomb() {
  getBomb(1);
  if (audiomanager != nullptr) audiomanager->Play_Slide();
}

void ARGameController::getBomb(int add) {
  bombs += add;
  ShowBombs();
}

void ARGameController::getDiamond() {
  ++diamonds;
  if (audiomanager != nullptr) audiomanager->PlayDailyChallenge();
}

// --- how a run stops and starts again ----------------------------------

void ARGameController::MarkerFound() {
  // After a cash machine the button stays hidden here even with the marker back; PlayWithMarker
  // shows it.
  if (!isWheel && !isPlaying) ShowStartButton(true);
  if (gameController != nullptr) {
    gameController->HideInstructions();
    gameController->SetAR_statusText(false, AR_STATUS::MARKER_NOT_FOUND);
  }
}

void ARGameController::MarkerLost() {
  // Score, bombs and diamonds are kept, so the next countdown carries the same run on at the
  // difficulty its score gives.
  StopRun();
  ShowStartButton(false);
  if (gameController != nullptr) gameController->SetAR_statusText(true, AR_STATUS::MARKER_NOT_FOUND);
  if (RunAni != nullptr) {
    RunAni->SetBool("Start", false);
    RunAni->SetBool("X_end", true);
  }
}

void ARGameController::MidGame() {
  StopRun();
  if (RunAni != nullptr) {
    RunAni->SetBool("Start", false);
    RunAni->SetBool("X_end", true);
  }
  // A character already dead gets no reward, though the run is stopped all the same.
  if (isDead) return;
  if (gameController != nullptr) gameController->HitATM();
  if (audiomanager != nullptr) audiomanager->PlayHitReward();
  isWheel = true;
}

void ARGameController::EndGame() {
  StopRun();
  // Within this class only Start clears this, so a dead run cannot be resumed by finding the
  // marker again.
  isDead = true;
  if (audiomanager != nullptr) audiomanager->Play_Thud();
  if (gameController != nullptr) gameController->GameOver();
  if (RunAni != nullptr) {
    RunAni->SetBool("Start", false);
    RunAni->SetBool("End", true);
    RunAni->SetBool("X_end", true);
  }
}

// Clearing isPlaying is not enough. SpawnObjects tests it only at the top of its loop and could
// still spawn after the wait it is in, and a countdown left alive would set isPlaying to true
// again.
void ARGameController::StopRun() {
  isPlaying = false;
  StopTask(mSpawning);
  StopTask(GameStartRoutine);
  mSpawning = {};
  GameStartRoutine = {};
  // A countdown cut short is over: the start button must come back when
  // the marker does, and no digit stays on the board.
  if (isCount) {
    isCount = false;
    if (counter != nullptr) counter->text.clear();
    if (counterFade != nullptr) counterFade->StopCount();
  }
}

// --- the two tasks -------------------------------------------------------

Task ARGameController::GameStarter() {
  isCount = true;
  if (counterFade != nullptr) counterFade->StartCount();
  for (const char* digit : {"3", "2", "1"}) {
    if (counter != nullptr) counter->text = digit;
    co_await WaitSeconds(1);
  }
  isCount = false;
  if (counter != nullptr) counter->text.clear();
  // Set before the spawning task starts, since that task's loop ends as soon as it finds the flag
  // false.
  isPlaying = true;
  if (RunAni != nullptr) {
    RunAni->SetBool("X_end", false);
    RunAni->SetBool("Start", true);
    RunAni->SetFloat("Speed", currentAnimationSpeed);
  }
  StopTask(mSpawning);
  mSpawning = StartTask(SpawnObjects());
}

Task ARGameController::SpawnObjects() {
  // Sets spawnTime for the current score before the first wait. At score 0 it is 1 s, so the first
  // obstacle comes 2 + 1 = 3 s after the countdown.
  CheckScore();
  co_await WaitSeconds(2 * spawnTime);
  while (isPlaying) {
    co_await WaitSeconds(spawnTime);
    ++score;
    if (scoreTxt != nullptr) scoreTxt->text = std::to_string(score);
    CheckScore();

    const bool right = RandomnBoolGenerator(boolRandom);
    const Transform& lane = right ? *ObstacleRight : *ObstacleLeft;
    if (!Obstacles.empty()) {
      const GameObject* kind = Obstacles[static_cast<size_t>(Random::Range(0, static_cast<int>(Obstacles.size())))];
      if (kind != nullptr) Spawn(*kind, lane.position(), ObstacleRight->rotation(), ObstacleRight->localScale());
    }

    // Equality is enough because the score rises by one each round and the target is always moved
    // ahead. A target of 10 becomes 25 to 34 with the default tuning. The continue skips the
    // pickup draw, so a cash machine never shares its round with a diamond or bomb.
    if (score == firstATMTime) {
      co_await WaitSeconds(kPickupDelaySeconds);
      if (ATM != nullptr) Spawn(*ATM, ATMSpawner->position(), ATMSpawner->rotation(), kCashMachineScale);
      firstATMTime += Random::Range(ATMRandom3, ATMRandom4);
      continue;
    }
    // Draws run from 0 to 99, so 19 rounds in 100 go on to a pickup. Of those 81 in 100 are
    // diamonds, giving about 15% diamonds and 4% bombs per round.
    if (Random::Range(0, 100) <= 80) continue;
    const int v = Random::Range(0, 100);
    co_await WaitSeconds(kPickupDelaySeconds);
    if (v <= 80) {
      if (Diamond != nullptr) Spawn(*Diamond, ATMSpawner->position(), ATMSpawner->rotation(), kDiamondScale);
    } else if (BombPickup != nullptr) {
      Spawn(*BombPickup, ATMSpawner->position(), ATMSpawner->rotation(), kBombPickupScale);
    }
  }
}

GameObject* ARGameController::Spawn(const GameObject& original, Vector3 position, Quaternion rotation,
                                    Vector3 localScale) {
  GameObject* made = scene().Instantiate(original, position, rotation, SpawnParent);
  if (made == nullptr) return nullptr;
  made->transform().SetLocalScale(localScale);
  // Drops references to objects that are gone, so the list does not grow through a long run. The
  // order of the rest is kept, which SpawnedObjects relies on.
  std::erase_if(mSpawned, [](const ObjectRef<GameObject>& o) { return !o; });
  mSpawned.emplace_back(*made);
  return made;
}

std::vector<GameObject*> ARGameController::SpawnedObjects() const {
  std::vector<GameObject*> alive;
  for (const ObjectRef<GameObject>& o : mSpawned) {
    if (GameObject* object = o.Get()) alive.push_back(object);
  }
  return alive;
}

// --- difficulty and lanes -------------------------------------------------

void ARGameController::CheckScore() {
  if (score == 0) {
    speed = minSpeed;
    currentAnimationSpeed = minAnimSpeed;
    if (RunAni != nullptr) RunAni->SetFloat("Speed", currentAnimationSpeed);
    spawnTime = minSpawnTime;
    boolRandom = 0.1f;
  }
  if (score >= scoreLimit || scoreLimit <= 0) return;
  const float f = static_cast<float>(score) / static_cast<float>(scoreLimit);
  speed = minSpeed + f * maxSpeed;
  currentAnimationSpeed = minAnimSpeed + f * maxAnimSpeed;
  if (RunAni != nullptr) RunAni->SetFloat("Speed", currentAnimationSpeed);
  spawnTime = minSpawnTime - f * maxSpawnTime;
  boolRandom = f * maxSpawnRandomness;
}

bool ARGameController::RandomnBoolGenerator(float randomness) {
  bool result;
  // A higher randomness forces more lane changes: 0.425 gives 4.25, which beats draws 0 to 4, so
  // half the calls switch lanes. The others pick the right lane on 6 to 9, four times in ten.
  if (10 * randomness > static_cast<float>(Random::Range(0, 10))) {
    result = !prevRandomBool;
  } else {
    result = Random::Range(0, 10) > 5;
  }
  prevRandomBool = result;
  return result;
}

// --- each frame -----------------------------------------------------------

void ARGameController::Update() {
  if (isPlaying) ScrollGround();
  if (Input::GetKeyDown(KeyCode::kSpace)) SwitchCharacterPosition();
  if (BtnGameSTart != nullptr) {
    if (auto* group = BtnGameSTart->GetComponent<CanvasGroup>()) {
      // The button's object can be active during the countdown, as MarkerFound does not look at
      // isCount. The group keeps it unseen and unpressable then.
      const bool pressable = !isPlaying && !isCount;
      group->interactable = pressable;
      group->alpha = pressable ? 1.0f : 0.0f;
    }
  }
}

void ARGameController::ScrollGround() {
  if (environment1 == nullptr || environment2 == nullptr) return;
  for (Transform* piece : {environment1, environment2}) {
    piece->SetPosition(piece->position() + piece->rotation() * Vector3(Time::deltaTime * speed, 0, 0));
  }
  // Both pieces move before either is recycled; otherwise the new place would be measured from a
  // piece one step behind.
  Recycle(*environment1, *environment2);
  Recycle(*environment2, *environment1);
}

void ARGameController::Recycle(Transform& piece, const Transform& other) {
  if (piece.localPosition().x <= swtichPointFromX) return;
  const Collider* volume = other.gameObject().GetComponent<Collider>();
  const float width = volume != nullptr ? volume->WorldBounds().max.x - volume->WorldBounds().min.x : 0;
  // Measured from the other piece rather than a fixed point, so overshooting the switch point by a
  // frame's step opens no gap. With the other at x 0.1 and 7.6 wide, the piece goes to 0.1 - 3.8 =
  // -3.7.
  swtichPointToX = other.localPosition().x - 0.5f * width;
  const Vector3 p = piece.localPosition();
  piece.SetLocalPosition({swtichPointToX, p.y, p.z});
}

// --- interface ------------------------------------------------------------

void ARGameController::ShowStartButton(bool shown) {
  if (BtnGameSTart != nullptr) BtnGameSTart->SetActive(shown);
}

void ARGameController::ShowBombs() {
  if (BombText != nullptr) BombText->text = std::to_string(bombs);
}

}  // namespace brisko
