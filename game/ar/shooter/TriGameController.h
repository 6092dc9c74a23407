#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace brisko {

class AR_Counter_2;
class AudioManager;
class Camera;
class Faller;
class GameObject;
class Image;
class ParticleEmitter;

// The shooter: waves of four falling objects, one from each spawn point,
// each from a random group of four; taps shoot them through the camera.
// What lands drains energy; below zero the game is over.
class TriGameController : public Component {
 public:
  static constexpr int kGroups = 4;
  static constexpr int kFallers = 16;  // group g holds 4g to 4g + 3
  static constexpr int kClockLimit = 50;
  static constexpr int kWarning = 40;  // the wave's warning effect, on the clock
  static constexpr int kStopped = 100;
  static constexpr int kNotStarted = 1000;
  static constexpr int kShootableLayer = 8;

  GameObject* GameOverPanel = nullptr;
  Image* EnergyValImage = nullptr;
  AudioManager* audioManager = nullptr;
  bool Playing = false;
  AR_Counter_2* Counter_2 = nullptr;
  ParticleEmitter* SpawnParticleSystem = nullptr;
  // 0-3 hit effects, 4-7 landing effects.
  std::array<ParticleEmitter*, 8> ParticleAry{};
  int EnergyVAl = 100;
  std::array<Faller*, kFallers> mFallerAry{};
  Camera* Cam = nullptr;

  // --- buttons and keys ---
  void StartCounter();
  void StopGame();
  // The player's pause: the round stops, not the game's clock, so the
  // music is held here until the next start.
  void PauseGame();
  void Replay();
  void MainMenu();

  // --- the countdown, the fallers and taps ---
  void StartGame();
  // A tap at a screen point (pixels, origin bottom-left).
  void Shoot(float x, float y, float z = 0);
  void SpawnObjects();
  void ShowFX(Vector3 worldPosition);
  void FinishedCount();
  void SetEnergyValue(int Val);

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;

  [[nodiscard]] int waveClock() const { return mTicks; }
  [[nodiscard]] int savedClock() const { return mLastTicks; }
  [[nodiscard]] int finishedInWave() const { return mFinishedOBs; }
  [[nodiscard]] bool gameOver() const { return mGameOver; }
  [[nodiscard]] const std::array<int, kGroups>& groupCursors() const { return mObsTypeIDAry; }

 private:
  int mSpawnParticleIndex = 4;
  int mHitParticleIndex = 0;
  std::array<int, kGroups> mObsTypeIDAry{};
  int mMaxDistance = 100;
  int mLayerMask = 1 << kShootableLayer;
  int mTicks = kNotStarted;
  int mLastTicks = 20;
  int mFinishedOBs = 0;
  bool mGameOver = false;
};

}  // namespace brisko
