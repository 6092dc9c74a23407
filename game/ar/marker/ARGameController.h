#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/task/Behaviour.h"

namespace brisko {

class Animator;
class ARTracking;
class AudioManager;
class CountDownAR;
class GameController;
class GameObject;
class Label;
class Transform;

// The marker game on the board: the start and its countdown, spawning and
// difficulty, the lanes, the board's two orientations, and the three ways a
// run stops (the marker lost, a cash machine, an obstacle).
class ARGameController : public Behaviour {
 public:
  // --- the board ---
  // The two ground pieces, each with a volume whose world width places it
  // behind the other when it is recycled.
  Transform* environment1 = nullptr;
  Transform* environment2 = nullptr;
  float swtichPointFromX = 3.802f;
  float swtichPointToX = -3.798f;
  Transform* CharacterRoot = nullptr;
  Transform* PositionLeft = nullptr;  // lane anchors: only their depth is used
  Transform* PositionRight = nullptr;
  Transform* ObstacleLeft = nullptr;  // spawn anchors; the right one also gives rotation and scale
  Transform* ObstacleRight = nullptr;
  Transform* SpawnParent = nullptr;
  Transform* ATMSpawner = nullptr;  // cash machines, bomb pickups and diamonds
  Transform* mainGame = nullptr;    // the whole board, turned by SwitchOrientation
  // --- templates, kept under an inactive holder ---
  GameObject* bomb = nullptr;  // the thrown bomb
  std::vector<GameObject*> Obstacles;
  GameObject* ATM = nullptr;
  GameObject* BombPickup = nullptr;
  GameObject* Diamond = nullptr;
  // Indexed by ScoreManager::CharacterID.
  std::vector<GameObject*> CharacterAry;
  // --- interface ---
  Label* counter = nullptr;
  Label* scoreTxt = nullptr;
  Label* BombText = nullptr;
  GameObject* BtnGameSTart = nullptr;  // carries a CanvasGroup
  // Fades the counter's digits; none: they just change.
  CountDownAR* counterFade = nullptr;
  ARTracking* ARHandler = nullptr;
  AudioManager* audiomanager = nullptr;
  GameController* gameController = nullptr;

  // --- tuning ---
  int ATMRandom1 = 8, ATMRandom2 = 14;     // the first cash machine's score, [1, 2)
  int ATMRandom3 = 15, ATMRandom4 = 25;    // the score to the next one, [3, 4)
  int scoreLimit = 60;                     // difficulty rises until this score
  float minSpeed = 3.2f, maxSpeed = 3.2f;  // scene units a second: min + f * max
  float minAnimSpeed = 0.8f, maxAnimSpeed = 0.7f;
  float minSpawnTime = 1.0f, maxSpawnTime = 0.5f;  // seconds: min - f * max
  float maxSpawnRandomness = 0.85f;

  // --- run state ---
  Animator* RunAni = nullptr;
  int CharacterPosition = 1;  // 1 left, 2 right
  int score = 0;              // obstacles spawned so far
  int bombs = 0;
  int diamonds = 0;
  int firstATMTime = 0;  // the score at which the next cash machine comes
  float boolRandom = 0.1f;
  bool prevRandomBool = false;  // true: the right lane
  float currentAnimationSpeed = 0.3f;
  bool isDead = true;
  bool isWheel = false;
  bool isCount = false;
  bool isFlat = true;
  TaskHandle GameStartRoutine;

  // Outlive the scene; the movers read them.
  static inline float speed = 1.0f;
  static inline float spawnTime = 1.0f;
  static inline bool isPlaying = false;

  // --- buttons ---
  void StartPlay();
  void PlayWithMarker();
  void SwitchCharacterPosition();
  void spawnBomb();
  void SwitchOrientation();

  void StartGame();
  void getBomb();
  void getBomb(int add);
  void getDiamond();
  [[nodiscard]] int getScore() const { return score; }
  [[nodiscard]] int getCollectedDiamonds() const { return diamonds; }

  // --- the tracker, the character and the spawning task ---
  void MarkerFound();
  void MarkerLost();
  void MidGame();
  void EndGame();
  void CheckScore();
  bool RandomnBoolGenerator(float randomness);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // What was spawned and is still there, oldest first.
  [[nodiscard]] std::vector<GameObject*> SpawnedObjects() const;

 private:
  Task GameStarter();
  Task SpawnObjects();
  void StopRun();
  GameObject* Spawn(const GameObject& original, Vector3 position, Quaternion rotation, Vector3 localScale);
  void ShowStartButton(bool shown);
  void ShowBombs();
  void ScrollGround();
  void Recycle(Transform& piece, const Transform& other);

  TaskHandle mSpawning;
  std::vector<ObjectRef<GameObject>> mSpawned;
};

}  // namespace brisko
