#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SingleInstance.h"
#include "game/common/texts/FontSet.h"

namespace brisko {

class Animator;
class AudioManager;
class Collider;
class Font;
struct GameSettings;
class GameObject;
class Goal;
class Image;
class InputManager;
class Label;
class Material;
class MeshRenderer;
class ParticleEmitter;
class PathPatch;
class TextureAnimator;
class Transform;
class WheelKeyHandler;
class int_;

// The runner scene's controller. Carries the player along the closed loop of
// path points one fixed step at a time, moves the character between three
// lanes, jumps, rolls and turns it with the track, builds the track ahead from
// a pool of pieces (nothing is created during a run), times the power-ups and
// plays the death and revive animations. Everything counts in fixed steps.
class LerpMover : public SingleInstance<LerpMover> {
 public:
  // Every motion counter rests at kIdle; power-up timers rest at kPowerIdle.
  static constexpr int kIdle = 200;
  static constexpr int kPowerIdle = 1000;
  static constexpr int kLaneChangeSteps = 10;
  static constexpr int kJumpSteps = 50;
  static constexpr int kRollSteps = 38;
  static constexpr int kRampSteps = 14;
  static constexpr int kObstacleSets = 3;
  static constexpr int kObstaclesPerSet = 12;
  static constexpr int kPatchCount = 30;
  static constexpr int kChunkCount = 10;
  static constexpr int kLayerNormal = 11;
  static constexpr int kLayerProtected = 9;


  // What the scene hands the runner before it wakes. Every reference is
  // required (Awake names any that is missing) unless marked optional.
  struct Wiring {
    // The path follower, the runner frame under it, and inside the frame the
    // character, its shadow and the camera.
    Transform* V = nullptr;
    Transform* RunnerRoot = nullptr;
    Transform* RunnerT = nullptr;
    Transform* ShadowT = nullptr;
    Transform* mCamT = nullptr;
    // The runner's own collision volume (tag "R"); its object's layer is 11
    // normally and 9 while shielded or boosted.
    Collider* RunnerCollider = nullptr;
    GameObject* MagnetRoot = nullptr;
    ParticleEmitter* HitParticle = nullptr;

    // Track content: 30 pieces in three groups of ten, 10 decoration chunks
    // (2 looks x 5 slots), 36 obstacles in three sets of twelve, the four
    // pickups and the lap gate.
    std::array<PathPatch*, kPatchCount> PathAryPaches{};
    std::array<Transform*, kChunkCount> EnvObs{};
    std::array<Transform*, kObstacleSets * kObstaclesPerSet> ObsList{};
    Transform* MagnetT = nullptr;
    Transform* ShieldT = nullptr;
    Transform* BoostT = nullptr;
    Transform* ATM_T = nullptr;
    Transform* Gate = nullptr;

    Image* PowerBarMagnet = nullptr;
    Image* PowerBarBoost = nullptr;
    Image* PowerBarShield = nullptr;
    Label* ScoreTXT = nullptr;
    Label* CoinTXT = nullptr;
    // The pause button's effect, off while the runner dies or stands at a
    // cash machine.
    Component* PauseButtonEffect = nullptr;
    Goal* GoalTxt = nullptr;

    GameObject* GameOverPanel = nullptr;
    GameObject* GameOverPanelRevive = nullptr;
    // The tutorial's prompt: hidden while the run is over, back after a revive.
    GameObject* TutorialPrompt = nullptr;
    // The spin wheel and its panel, shown at a cash machine.
    GameObject* GameWheel = nullptr;
    GameObject* WheelPanel = nullptr;

    InputManager* inputManager = nullptr;
    AudioManager* audioManager = nullptr;

    // Optional: the wheel's key and lock, shown with the wheel.
    WheelKeyHandler* wheelKeyHandler = nullptr;
    // Optional: the landscape's look; its fades also time a replay's restart.
    TextureAnimator* textureAnimator = nullptr;
    // Optional: the build settings, for the hashes saved beside the player's
    // values; without them the run's values are not saved.
    const GameSettings* settings = nullptr;
    // Optional: the shielded character's look, and the running surface whose
    // texture tiling starts at 1 x 1.
    std::shared_ptr<Material> ShieldMaterial;
    std::shared_ptr<Material> RunningSurfaceMat;
    // The three fonts, for the texts that take their font from the runner.
    FontSet fonts;
  };

  // Hands over the scene's references; before Awake.
  void Wire(const Wiring& wiring) { mWiring = wiring; }
  [[nodiscard]] const Wiring& wiring() const { return mWiring; }
  [[nodiscard]] const FontSet& Fonts() const { return mWiring.fonts; }

  float Vel = 0;      // distance per step at speed factor 1
  float MAX_VEL = 0;  // speed factor now; the scene sets the base value
  // Where the lap gate stands when it is placed, at the loop's start.
  Vector3 GatePlace{-100.66f, 0, -1.96f};

  // --- set by CurveDrawer when it picks the character; a bare scene has none ---
  Animator* RunAni = nullptr;
  MeshRenderer* CharacterRenderer = nullptr;
  // The character's own material, taken from its renderer at Start.
  std::shared_ptr<Material> CharacterMaterial;

  // The panel shown at the last game over.
  GameObject* GameOverPanelTemp = nullptr;

  // --- filled by CurveDrawer ---
  std::vector<Vector2> PoAry_2;

  // --- motion state read by the game and the tools ---
  Vector2 St{0, 0};
  Vector2 Ed{0, 0};
  float t = 0;
  Vector3 AngVec{0, 0, 0};
  float minAngle = 0;
  float maxAngle = 0;
  float angle = 0;
  float TempMAX_VEL = 0;
  // Last action, for the tutorial: 0 left, 1 right, 2 jump, 3 roll, 4 coin.
  int InstructionID = -1;
  int CurPathId = 0;
  int NxtPathID = 1;
  Collider* tempOther = nullptr;

  // --- motion (called by input, hits and the run flow) ---
  void TrackChangeL();
  void TrackChangeR();
  void Jump();
  void MoveDown();
  void RollDown();
  void JumpDown();
  void RotateTrack(int direction);
  void AutoRotateTrack();
  void PauseGame();
  void UNpause();
  void UpdateScores();
  void HelpActivate(bool on);

  // --- track building ---
  void SetEnv();
  void PositionForFuture(int index);
  [[nodiscard]] int UpdateCurrentOb() const;

  // --- hits and pickups ---
  void HitCoin();
  void HitMagnet();
  void HitSheild();
  void HitBoost();
  void HitATM();
  void HitObstacle();
  void HitObstacleUnder();
  void HitObstacleOverOrUnder();
  bool CallVexaWheel();

  // --- run flow ---
  void PlayGame();
  void ReplayGame();
  void PlayFromBeginning();
  void ResetGame_2();
  void GameOverUI();
  void LetThereBeLife();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;

  // --- read-only views of the private state ---
  [[nodiscard]] int Index() const { return mPath.index; }
  [[nodiscard]] int Len() const { return mPath.len; }
  [[nodiscard]] float CurrentLane() const { return mLanes.currentLane; }
  [[nodiscard]] float JumpVal() const { return mJump.jumpVal; }
  [[nodiscard]] int CurrentRotationID() const { return mTurn.currentRotationID; }
  [[nodiscard]] float EffectiveSpeed() const { return mSpeed.effective; }
  [[nodiscard]] int RunToJumpTicks() const { return mJump.runToJumpTicks; }
  [[nodiscard]] int RollForwardTicks() const { return mJump.rollForwardTicks; }
  [[nodiscard]] int RunToChangeLaneTicks() const { return mLanes.runToChangeLaneTicks; }
  [[nodiscard]] int RunToRotTicks() const { return mTurn.runToRotTicks; }
  [[nodiscard]] int WalkToRunTicks() const { return mSpeed.walkToRunTicks; }
  [[nodiscard]] int AnimationStateID() const { return mAnimationStateID; }
  [[nodiscard]] int MagnetTicks() const { return mPower.magnetTicks; }
  [[nodiscard]] int BoostTicks() const { return mPower.boostTicks; }
  [[nodiscard]] int ShieldTicks() const { return mPower.shieldTicks; }
  [[nodiscard]] int MagnetTicksLimit() const { return mPower.magnetTicksLimit; }
  [[nodiscard]] int BoostTicksLimit() const { return mPower.boostTicksLimit; }
  [[nodiscard]] int ShieldTicksLimit() const { return mPower.shieldTicksLimit; }
  [[nodiscard]] int DieBounce() const { return mStops.dieBounce; }
  [[nodiscard]] int RiseUp() const { return mStops.riseUp; }
  // A revive's rise (ten steps) is playing; the game-over panels are still up.
  [[nodiscard]] bool Reviving() const { return mStops.riseUp < 10; }
  [[nodiscard]] int Lap() const { return mSchedule.lap; }
  [[nodiscard]] int ObsLock0() const { return mSchedule.obsLock0; }
  [[nodiscard]] int ObsLock1() const { return mSchedule.obsLock1; }
  [[nodiscard]] int EnvIndex() const { return mSchedule.envIndex; }
  [[nodiscard]] int RangeStart() const { return mLayout.rangeStart; }
  [[nodiscard]] int RangeEnd() const { return mLayout.rangeEnd; }
  [[nodiscard]] int StepCount() const { return mSchedule.stepCount; }
  [[nodiscard]] int CurrObsIndex() const { return mSchedule.currObsIndex; }
  [[nodiscard]] int LevelID() const { return mLayout.levelID; }
  [[nodiscard]] int MaxLevelID() const { return mLayout.maxLevelID; }
  [[nodiscard]] bool ATMCaptured() const { return mStops.isATM_Captured; }
  [[nodiscard]] PathPatch* RunningPatch(int slot) const { return mLayout.runningPatches[static_cast<size_t>(slot)]; }
  [[nodiscard]] bool HelpOn() const { return mHelp.normal; }

 private:
  // Per-step parts, in the order FixedUpdate runs them.
  void StepPowerUps();
  void StepPause();
  void StepRamp();
  void StepJump();
  void StepLaneChange();
  void StepRoll();
  void StepTrackTurn();
  void StepPath();
  void StepDeath();
  void StepRevive();

  [[nodiscard]] bool WiringComplete() const;
  void StartFirstSegment();
  void SetMaxAngle(Vector2 direction);
  void SetStepSizes();
  [[nodiscard]] bool InAir() const;
  [[nodiscard]] bool RollSafe() const;
  void PlaceCharacter(float lane, float height);
  void PlaceCamera();
  void SetDown();
  void StartBuffered();
  void SetProtected(bool on);
  void ShowCharacter(bool shown);
  void ShowScore(int distance);
  void ShowCoins();
  void StartDeath();
  void RestartHitParticle();
  void SetPauseButtonEffect(bool on);
  [[nodiscard]] bool InputLocked() const;
  void LockInput(bool on);
  void SetAnimFloat(std::string_view name, float value);
  void SetAnimInt(std::string_view name, int value);
  void SetAnimBool(std::string_view name, bool value);
  static void ShowBar(Image& bar, bool shown);
  static void SetBarFill(Image& bar, int ticks, int limit);

  // Track building helpers.
  void SetVariantPair(int environment);
  void PlacePiece(int pieceIndex, Vector3 scale);
  void SchedulePowerUps();
  void MoveGate();
  void TightenObstacleLocks();
  void PlaceDecoration(int group, Vector3 scale);
  void FillObstacleSlots(int group);
  [[nodiscard]] bool IsPickup(const Transform* transform) const;
  void DetachPickups(Transform& slot);
  bool AttachDuePickup(Transform& slot, int attach);

  // How often each pickup is due, in pieces placed.
  static constexpr int kMagnetEvery = 3;
  static constexpr int kShieldEvery = 9;
  static constexpr int kBoostEvery = 12;
  static constexpr int kCashMachineEvery = 18;

  // The segment of the loop the follower crosses.
  struct Segment {
    int len = 0;
    int index = 0;  // the point after the segment's end
    float tStepSiz = 0;
    float stepSiz = 0;
    float sign = 1;
  };

  // The start-up ramp and the speed this step.
  struct Speed {
    float rampTick = 0;
    float effective = 0;
    int walkToRunTicks = kIdle;
  };

  struct Lanes {
    float currentLane = 0;
    float laneChangeSign = 0;
    int runToChangeLaneTicks = kIdle;
    int bufferTurn = 0;
    bool isTurning = false;
    int turnMag = 1;
    void Reset() { *this = {}; }
  };

  struct JumpAndRoll {
    int runToJumpTicks = kIdle;
    int jumpDownTicks = kIdle;
    int jumpDownTicksLimit = 10;
    int rollForwardTicks = kIdle;
    float jumpVal = 0;
    bool bufferJump = false;
    bool bufferSlide = false;
  };

  // A turn keeps its own buffer and reversal, apart from the lane change's,
  // so that a swipe during a turn neither reverses the turn nor loses its move.
  struct TrackTurn {
    int currentRotationID = 0;
    int tempRotationID = 0;
    int finTempRotationID = 0;
    int runToRotTicks = kIdle;
    int bufferRotation = 0;
    bool isRotationReversing = false;
    int rotationMag = 1;
    float rotationReversedAt = 0;  // the turn's eased fraction when it reversed
    void Reset() { *this = {}; }
  };

  // The camera's rest place in the frame and its lift over a jump.
  struct CameraPlace {
    float x = 0;
    float z = 0;
    float moveVal = 0;
    float moveValT = 0;
  };

  struct PowerUps {
    int magnetTicks = kPowerIdle;
    int magnetTicksLimit = kPowerIdle;
    int boostTicks = kPowerIdle;
    int boostTicksLimit = kPowerIdle;
    int shieldTicks = kPowerIdle;
    int shieldTicksLimit = kPowerIdle;
    void Reset() { *this = {}; }
  };

  // Death, revive, pause and the cash machine: what stops the run.
  struct RunStops {
    int dieBounce = kIdle;
    int riseUp = kIdle;
    bool tutorialHidden = false;
    int stopTicks = kIdle;
    int restartTicks = kIdle;
    bool isATM_Captured = false;
  };

  // The tutorial's help flags, read from the store at Awake.
  struct HelpFlags {
    bool ads = true;
    bool normal = true;
    bool forward = true;
    bool back = true;
  };

  // The pieces and decoration ahead; a restart lays them out afresh.
  struct TrackLayout {
    std::array<PathPatch*, 3> runningPatches{};  // oldest, middle, newest
    bool criticalStep = false;
    int rangeStart = 0;
    int rangeEnd = 2;
    int levelID = 0;
    int maxLevelID = 0;
    int envPart0Top = 0;
    int envPart1Top = 2;
    int envPart2Top = 3;
    void Reset() { *this = {}; }
  };

  // The obstacle sets, pickup counts and laps, carried on across restarts.
  struct TrackSchedule {
    int envIndex = 0;
    std::array<Transform*, 5> coinSets{};
    Transform* currentChunk = nullptr;
    int currObsIndex = 0;
    int prevObsIndex = 0;
    int obsTopIndex = 0;
    int tempStepper = 4;
    int obsLock0 = 1;
    int obsLock1 = 3;
    int lap = 0;
    int stepCount = 1;
    int magnetCount = 0;
    int shieldCount = 0;
    int boostCount = 0;
    int atmCount = 0;
    bool magnetDue = false;
    bool shieldDue = false;
    bool boostDue = false;
    bool atmDue = false;
  };

  Wiring mWiring;
  Segment mPath;
  Speed mSpeed;
  Lanes mLanes;
  JumpAndRoll mJump;
  TrackTurn mTurn;
  CameraPlace mCam;
  int mAnimationStateID = 0;
  PowerUps mPower;
  RunStops mStops;
  HelpFlags mHelp;
  int_* mHolder = nullptr;
  TrackLayout mLayout;
  TrackSchedule mSchedule;
};

}  // namespace brisko
