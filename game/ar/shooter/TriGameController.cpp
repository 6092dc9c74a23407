/*
 * Runs the round on one tick clock, mTicks. A start sets it going, FixedUpdate counts it up to the
 * next wave, and it rests there until FinishedCount has been told of four fallers and sets it back
 * to 0. A stop keeps the tick reached in mLastTicks and parks the clock on kStopped, which also
 * blocks shots. Taps pass from Update through Shoot to the Faller that was hit, and energy costs
 * come in through SetEnergyValue, which can end the game.
 */
#include "game/ar/shooter/TriGameController.h"

#include <cstdint>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/ar/shooter/AR_Counter_2.h"
#include "game/ar/shooter/Faller.h"
#include "game/common/sound/AudioManager.h"
#include "game/common/state/SceneIndex.h"

namespace brisko {

// kNotStarted lies above kClockLimit, so nothing is counted before StartGame. The first start goes
// on from tick 20: the warning comes 20 ticks later, the wave after 30.
void TriGameController::Awake() {
  Required(Cam, "Cam");
  mMaxDistance = 100;
  mLayerMask = 1 << kShootableLayer;
  mObsTypeIDAry.fill(0);
  mSpawnParticleIndex = 4;
  mHitParticleIndex = 0;
  mTicks = kNotStarted;
  mLastTicks = 20;
  mFinishedOBs = 0;
  Playing = false;
}

void TriGameController::StartCounter() {
  // A count while playing would restart the wave clock under a falling wave.
  if (Playing) return;
  if (audioManager != nullptr) audioManager->HoldMusic(false);
  if (Counter_2 != nullptr) Counter_2->StartCount();
}

void TriGameController::StartGame() {
  if (mGameOver) return;
  Playing = true;
  mTicks = mLastTicks;
}

// The Playing test keeps a second stop from saving kStopped as the tick to go on from. A stop at
// 30 resumes at 30; one at 50 resumes at 50, where FixedUpdate still waits for FinishedCount.
void TriGameController::StopGame() {
  if (!Playing) return;
  Playing = false;
  mLastTicks = mTicks;
  mTicks = kStopped;
}

void TriGameController::PauseGame() {
  StopGame();
  if (audioManager != nullptr) audioManager->HoldMusic(true);
}

void TriGameController::Replay() { LoadScene(SceneIndex::kArShooter); }

void TriGameController::MainMenu() { LoadScene(SceneIndex::kMainMenu); }

void TriGameController::FixedUpdate() {
  if (mTicks >= kClockLimit) return;
  ++mTicks;
  if (mTicks == kWarning) {
    if (SpawnParticleSystem != nullptr) SpawnParticleSystem->Play();
    if (audioManager != nullptr) audioManager->PlayDailyChallenge();
  }
  if (mTicks == kClockLimit) SpawnObjects();
}

void TriGameController::SpawnObjects() {
  mFinishedOBs = 0;
  // 255 is never drawn, so no wave takes all four from group 3.
  const int r = Random::Range(0, 255);
  for (int p = 0; p < 4; ++p) {
    // Two bits of r pick the group for each spawn point: r = 27, binary 00011011, gives points 0
    // to 3 the groups 3, 2, 1 and 0.
    const int g = (r >> (2 * p)) & 3;
    int& k = mObsTypeIDAry[static_cast<size_t>(g)];
    // The cursor moves before it is used, so a group begins with member 1, then 2, 3 and 0. Even
    // four draws from one group in a wave give four different fallers.
    k = k == 3 ? 0 : k + 1;
    if (Faller* faller = mFallerAry[static_cast<size_t>(4 * g + k)]) faller->Spawn(p);
  }
}

void TriGameController::Update() {
  if (Input::GetKeyDown(KeyCode::kA)) StartCounter();
  if (Input::GetKeyDown(KeyCode::kS)) PauseGame();
  // The first finger's tap, or the primary click; a press on a button is
  // the button's, not a shot through it (a bomb behind Home would end the
  // game under the finger before the button takes the press).
  std::optional<Vector2> at;
  if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::kBegan) {
    at = Input::GetTouch(0).position;
  } else if (Input::GetMouseButtonDown(0)) {
    at = Input::mousePosition();
  }
  if (!at) return;
  if (UiSystem* ui = scene().FindSystem<UiSystem>(); ui != nullptr && ui->Raycast(*at) != nullptr) return;
  Shoot(at->x, at->y);
}

void TriGameController::Shoot(float x, float y, float /*z*/) {
  if (mTicks == kStopped || Cam == nullptr) return;
  const Ray ray = Cam->ScreenPointToRay({x, y});
  const Physics* physics = scene().FindSystem<Physics>();
  if (physics == nullptr) return;
  const auto hit = physics->Raycast(ray.origin, ray.direction, static_cast<float>(mMaxDistance),
                                    static_cast<std::uint32_t>(mLayerMask));
  if (!hit) return;
  GameObject& target = hit->collider->gameObject();
  if (!target.tag().empty() && target.tag()[0] == 'X') return;
  if (ParticleEmitter* effect = ParticleAry[static_cast<size_t>(mHitParticleIndex)]) {
    // Placed before ShootHit runs, so the burst marks where the target was when hit.
    effect->transform().SetPosition(target.transform().position());
    effect->Play();
  }
  mHitParticleIndex = mHitParticleIndex == 3 ? 0 : mHitParticleIndex + 1;
  if (auto* faller = target.GetComponent<Faller>()) faller->ShootHit();
  if (audioManager != nullptr) audioManager->PlayHitReward();
}

void TriGameController::ShowFX(Vector3 worldPosition) {
  if (ParticleEmitter* effect = ParticleAry[static_cast<size_t>(mSpawnParticleIndex)]) {
    effect->transform().SetPosition(worldPosition);
    effect->Play();
  }
  mSpawnParticleIndex = mSpawnParticleIndex == 7 ? 4 : mSpawnParticleIndex + 1;
  if (audioManager != nullptr) audioManager->PlayHitObstacle();
}

void TriGameController::FinishedCount() {
  ++mFinishedOBs;
  // A wave whose last landing ended the game brings no next one.
  if (mFinishedOBs == 4 && !mGameOver) mTicks = 0;
}

// Exactly 0 still plays: from 100, four costs of 25 leave an empty bar, and the next cost ends the
// game.
void TriGameController::SetEnergyValue(int Val) {
  EnergyVAl -= Val;
  if (EnergyVAl >= 0) {
    if (EnergyValImage != nullptr) EnergyValImage->fillAmount = static_cast<float>(EnergyVAl) * 0.01f;
    return;
  }
  if (GameOverPanel != nullptr) GameOverPanel->SetActive(true);
  if (EnergyValImage != nullptr) EnergyValImage->fillAmount = 0;
  StopGame();
  mGameOver = true;
}

}  // namespace brisko
