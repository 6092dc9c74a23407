#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Math.h"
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


  // --- set in the scene ---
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

  float Vel = 0;      // distance per step at speed factor 1
  float MAX_VEL = 0;  // speed factor now; the scene sets the base value

  Animator* RunAni = nullptr;
  MeshRenderer* CharacterRenderer = nullptr;
  std::shared_ptr<Material> CharacterMaterial;
  std::shared_ptr<Material> ShieldMaterial;
  // The running surface, whose texture tiling starts at 1 x 1.
  std::shared_ptr<Material> RunningSurfaceMat;
  ParticleEmitter* HitParticle = nullptr;

  Image* PowerBarMagnet = nullptr;
  Image* PowerBarBoost = nullptr;
  Image* PowerBarShield = nullptr;
  GameObject* MagnetRoot = nullptr;

  GameObject* GameOverPanel = nullptr;
  GameObject* GameOverPanelRevive = nullptr;
  GameObject* GameOverPanelTemp = nullptr;
  // The tutorial's prompt: hidden while the run is over, back after a revive.
  GameObject* TutorialPrompt = nullptr;
  // The spin wheel and its panel, shown at a cash machine.
  GameObject* GameWheel = nullptr;
  GameObject* WheelPanel = nullptr;
  // The wheel's key and lock, shown with the wheel.
  WheelKeyHandler* wheelKeyHandler = nullptr;

  Label* ScoreTXT = nullptr;
  Label* CoinTXT = nullptr;
  std::shared_ptr<Font> SinhalaFont;
  std::shared_ptr<Font> EnglishFont;
  std::shared_ptr<Font> TamilFont;
  // The three, for the texts that take their font from the runner.
  [[nodiscard]] FontSet Fonts() const { return {SinhalaFont, EnglishFont, TamilFont}; }

  TextureAnimator* textureAnimator = nullptr;
  AudioManager* audioManager = nullptr;
  InputManager* inputManager = nullptr;
  Goal* GoalTxt = nullptr;
  // The pause button's effect, off while the runner dies or stands at a cash
  // machine.
  Component* PauseButtonEffect = nullptr;
  // The build settings, for the hashes saved beside the player's values.
  const GameSettings* settings = nullptr;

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
  // Where the lap gate stands when it is placed, at the loop's start.
  Vector3 GatePlace{-100.66f, 0, -1.96f};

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
  [[nodiscard]] int Index() const { return mIndex; }
  [[nodiscard]] int Len() const { return mLen; }
  [[nodiscard]] float CurrentLane() const { return mCurrentLane; }
  [[nodiscard]] float JumpVal() const { return mJumpVal; }
  [[nodiscard]] int CurrentRotationID() const { return mCurrentRotationID; }
  [[nodiscard]] float EffectiveSpeed() const { return mA; }
  [[nodiscard]] int RunToJumpTicks() const { return mRunToJumpTicks; }
  [[nodiscard]] int RollForwardTicks() const { return mRollForwardTicks; }
  [[nodiscard]] int RunToChangeLaneTicks() const { return mRunToChangeLaneTicks; }
  [[nodiscard]] int RunToRotTicks() const { return mRunToRotTicks; }
  [[nodiscard]] int WalkToRunTicks() const { return mWalkToRunTicks; }
  [[nodiscard]] int AnimationStateID() const { return mAnimationStateID; }
  [[nodiscard]] int MagnetTicks() const { return mMagnetTicks; }
  [[nodiscard]] int BoostTicks() const { return mBoostTicks; }
  [[nodiscard]] int ShieldTicks() const { return mShieldTicks; }
  [[nodiscard]] int MagnetTicksLimit() const { return mMagnetTicksLimit; }
  [[nodiscard]] int BoostTicksLimit() const { return mBoostTicksLimit; }
  [[nodiscard]] int ShieldTicksLimit() const { return mShieldTicksLimit; }
  [[nodiscard]] int DieBounce() const { return mDieBounce; }
  [[nodiscard]] int RiseUp() const { return mRiseUp; }
  [[nodiscard]] int Lap() const { return mLap; }
  [[nodiscard]] int ObsLock0() const { return mObsLock_0; }
  [[nodiscard]] int ObsLock1() const { return mObsLock_1; }
  [[nodiscard]] int EnvIndex() const { return mEnvIndex; }
  [[nodiscard]] int RangeStart() const { return mRangeStart; }
  [[nodiscard]] int RangeEnd() const { return mRangeEnd; }
  [[nodiscard]] int StepCount() const { return mStepCount; }
  [[nodiscard]] int CurrObsIndex() const { return mCurrObsIndex; }
  [[nodiscard]] int LevelID() const { return mLevelID; }
  [[nodiscard]] int MaxLevelID() const { return mMaxLevelID; }
  [[nodiscard]] bool ATMCaptured() const { return mIsATM_Captured; }
  [[nodiscard]] PathPatch* RunningPatch(int slot) const { return mRunningPatches[static_cast<size_t>(slot)]; }
  [[nodiscard]] bool HelpOn() const { return mInHelpNormal; }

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
  static void SetLocal(Transform* transform, Vector3 position);
  static void ShowBar(Image* bar, bool shown);
  static void SetBarFill(Image* bar, int ticks, int limit);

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

  // Path points and segment.
  int mLen = 0;
  int mIndex = 0;
  float mTStepSiz = 0;
  float mStepSiz = 0;
  float mSign = 1;

  // Speed.
  float mMAX_VEL_Tick = 0;
  float mA = 0;
  int mWalkToRunTicks = kIdle;

  // Lanes.
  float mCurrentLane = 0;
  float mLaneChangeSign = 0;
  int mRunToChangeLaneTicks = kIdle;
  int mBufferTurn = 0;
  bool mIsTurning = false;
  int mTurnMag = 1;

  // Jump and roll.
  int mRunToJumpTicks = kIdle;
  int mJumpDownTicks = kIdle;
  int mJumpDownTicksLIMIT = 10;
  int mRollForwardTicks = kIdle;
  float mJumpVal = 0;
  bool mBufferJump = false;
  bool mBufferSlide = false;

  // Track rotation.
  int mCurrentRotationID = 0;
  int mTempRotationID = 0;
  int mfINTempRotationID = 0;
  int mRunToRotTicks = kIdle;
  int mRunToRotTicksLIMIT = 50;
  int mAutoRotInd = 2;
  // A turn's own buffer and reversal, kept apart from the lane change's so
  // that a swipe during a turn neither reverses the turn nor loses its move.
  int mBufferRotation = 0;
  bool mIsRotationReversing = false;
  int mRotationMag = 1;
  float mRotationReversedAt = 0;  // the turn's eased fraction when it reversed

  // Camera.
  float mCamX = 0;
  float mCamZ = 0;
  float mCamMoveVal = 0;
  float mCamMoveValT = 0;

  int mAnimationStateID = 0;

  // Power-ups.
  int mMagnetTicks = kPowerIdle;
  int mMagnetTicksLimit = kPowerIdle;
  int mBoostTicks = kPowerIdle;
  int mBoostTicksLimit = kPowerIdle;
  int mShieldTicks = kPowerIdle;
  int mShieldTicksLimit = kPowerIdle;

  // Death, revive and pause.
  int mDieBounce = kIdle;
  int mRiseUp = kIdle;
  bool mTutorialHidden = false;
  int mStopTicks = kIdle;
  int mRestartTicks = kIdle;
  bool mIsATM_Captured = false;

  // Help flags.
  bool mInHelpAds = true;
  bool mInHelpNormal = true;
  bool mInHelpForward = true;
  bool mInHelpBack = true;

  int_* mHolder = nullptr;

  // Track building.
  std::array<PathPatch*, 3> mRunningPatches{};  // oldest, middle, newest
  bool mCriticalStep = false;
  int mEnvIndex = 0;
  int mRangeStart = 0;
  int mRangeEnd = 2;
  int mLevelID = 0;
  int mMaxLevelID = 0;
  int mEnvPart_0_Top = 0;
  int mEnvPart_1_Top = 2;
  int mEnvPart_2_Top = 3;
  std::array<Transform*, 5> TCoinSets{};
  Transform* mCurrentChunk = nullptr;
  int mCurrObsIndex = 0;
  int mPrevObsIndex = 0;
  int mObsTopIndex = 0;
  int mTempStepper = 4;
  int mObsLock_0 = 1;
  int mObsLock_1 = 3;
  int mLap = 0;
  int mStepCount = 1;
  int mMagnetCount = 0;
  int mShieldCount = 0;
  int mBoostCount = 0;
  int mATM_Count = 0;
  int mMagnetCountLimit = 3;
  int mShieldCountLimit = 9;
  int mBoostCountLimit = 12;
  int mATM_CountLimit = 18;
  bool mMagnetDue = false;
  bool mShieldDue = false;
  bool mBoostDue = false;
  bool mATMDue = false;
};

}  // namespace brisko
