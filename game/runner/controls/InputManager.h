#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/task/Behaviour.h"
#include "game/common/state/SceneIndex.h"
#include "game/runner/controls/GiftIDs.h"
#include "game/runner/controls/RevieType.h"

namespace brisko {

class AudioManager;
class Button;
class CountDown;
class GameObject;
class Goal;
class Label;
class LerpMover;
class RunService;
class Toggle;

// Stands between the player and the runner: turns swipes of the first finger
// into lane changes, jumps and rolls, handles the scene's buttons and toggles,
// and starts the run after the countdown.
class InputManager : public Behaviour {
 public:
  enum class RevType : int { ScratchCard = 0, DataPack = 1, DrawPoints = 2 };
  enum class ServiceNames : int { undefined = 0, StartService = 1 };
  enum class ErrorCodes : int {
    Network = 0,
    Worng = 1,
    noCoins = 2,
    noDrawpoints = 3,
    noMoney = 4,
    badPin = 5,
    maxrevives = 6,
  };
  static constexpr int MaxRevivals = 2;

  // What the scene hands the controls before they wake. Every reference is
  // required (Awake names any that is missing) unless marked optional.
  struct Wiring {
    LerpMover* Lerp = nullptr;
    AudioManager* audioManager = nullptr;
    // The HUD's coin count and the pause button's effect (enabling it
    // starts its animation).
    Label* CoinLBL = nullptr;
    Component* pauseButton = nullptr;
    Toggle* SFX_BT = nullptr;
    Toggle* MUSIC_BT = nullptr;
    // The revive offer: its panel and texts, the paid means' buttons and
    // dialogs, and the notice of lives bought.
    GameObject* RevivePanel = nullptr;
    Label* RevivePointsTxt = nullptr;
    Label* ReveivTxt = nullptr;
    Button* PackageButton = nullptr;
    Button* ScratchCardButton = nullptr;
    GameObject* PanelDrawpointDialog = nullptr;
    GameObject* PanelEnterPackDialog = nullptr;
    GameObject* PanelEnterPinDialog = nullptr;
    Label* reviveCoutShowTxt = nullptr;
    GameObject* reviveLBL = nullptr;
    // Hidden from the shared picture.
    GameObject* ShareButtonOB = nullptr;
    GameObject* RunButtonOB = nullptr;
    // Optional: the animated advert-play button; this game shows no adverts.
    Component* AdPlayButton = nullptr;
  };

  // Hands over the scene's references; before Awake.
  void Wire(const Wiring& wiring) { mWiring = wiring; }
  [[nodiscard]] const Wiring& wiring() const { return mWiring; }

  // Set by the scene like the wiring, and read by the game service's client
  // too: the countdown that starts the run and the notice of a goal or gift.
  // The countdown is optional: a scene that starts its runner itself has none.
  CountDown* countDown = nullptr;
  Goal* GoalTxt = nullptr;
  // Set by the service panels' wiring, shared with the menu.
  GameObject* LoadingAnimation = nullptr;
  GameObject* LoadingPanel = nullptr;
  GameObject* ServiceErrorDialog = nullptr;
  Label* ServiceErrorMsgTXT = nullptr;
  // The error panel's retry control, shown only for an error it can repeat.
  GameObject* ServiceRetryButton = nullptr;
  // The game service; none offline or in review mode.
  RunService* runService = nullptr;

  int Got_Reward_ID = 0;
  std::string m_PinNumber;
  // The reward lookup's state: -1 waiting, 0 no gift, 1 a gift (ID_Gift).
  int HasAtmGift = -1;
  GiftIDs ID_Gift = GiftIDs::DATA;
  std::string Revivals = "0";
  bool lockInput = false;
  RevType revType = RevType::ScratchCard;

  // --- buttons and toggles ---
  void PlayButton();
  void PauseButton();
  void RepalyButton();
  void ExitGame();
  void RestartRun();
  void SFX_Button(bool off);
  void Music_Button(bool off);
  void Help_Button(bool on);
  void SettingsBack();
  void Share_Button();
  void ShareScreenPicture();
  void Click_Replay();
  void Click_MainMenu();
  void Click_HOME();

  // --- called by the runner ---
  void ReviveText(RevieType type);

  // --- the revive offer (InputManagerRevive.cpp) ---
  void FilterCoins();
  void FilterVexaTolvi();
  void FilterDataPackage();
  void FilterRechargeCard();
  void Click_SpendAndReplay();
  void Click_VexapointsAndReplay();
  void Get_PackageValue_29(bool on);
  void Get_PackageValue_49(bool on);
  void Get_PackageValue_99(bool on);
  void Get_PackageValue_199(bool on);
  void Get_PackageValue_449(bool on);
  void Get_PackageValue_649(bool on);
  void Enter_PackageValue();
  void GetpinNumber(const std::string& pin);
  void Enter_RechargePin();
  void ReviveWithPoints();
  void CallRevive();
  // No advert is shown and no life is given for one.
  void AdsPlayButton() {}
  void ShowRewardedAd() {}
  void HandleShowResult() {}
  // The notice of `lives` just bought, on the panel that offers to revive with one.
  void ReviveShowText(RevieType type, int lives);
  // What the wallet calls hand back: the coin revive's report is done
  // (whatever the service said); a purchase brought `lives` lives.
  void CoinReviveReported();
  void PaidLivesReceived(RevieType kind, int lives);
  [[nodiscard]] int packageValue() const { return mPackageValue; }

  // --- the game service's errors (InputManagerService.cpp) ---
  // Shows the error panel with the message of `er`; its retry repeats `sn`.
  void CallServiceErrorDialog(ErrorCodes er, ServiceNames sn);
  // The error panel's retry: repeats the start of play when that failed.
  void RefreshService();
  [[nodiscard]] ServiceNames serviceOnShow() const { return mSerNm; }
  void CompleteDailyChallenge();
  void EndgameService(SceneIndex next);

  // --- the spin wheel (InputManagerWheel.cpp) ---
  // Starts the reward lookup; with no game service, the local draw at once.
  void RewardHit();
  // The local gift draw: 1 when it chose a gift (ID_Gift, and the reward
  // code and text in ScoreManager's TempInt and TempString), else 0.
  int SelectInAppGifts();
  // Hands a power-up won on the wheel to the runner.
  void CallReward();

  void Awake() override;
  void Start() override;
  void Update() override;

  // Swipe state, for the autopilot and tests.
  [[nodiscard]] int swipeTick() const { return mTick; }
  [[nodiscard]] bool touchSenses() const { return mTouchSenses; }
  [[nodiscard]] bool firstStart() const { return mPlay; }

 private:
  [[nodiscard]] bool WiringComplete() const;
  // Banks the run's coins and stores a new best, on every way out of the run.
  void KeepRun();
  void SetUpReviveOffer();
  // True, showing why where the player should know, when no revive may be taken now.
  bool ReviveRefused();
  void ChoosePackage(bool on, int value);
  void HandleMoved(Vector2 position);
  void DecideSwipe();
  void StartCountDown();
  void ShareScreenshot();
  Task SaveAndShare();

  Wiring mWiring;
  int mTick = -1;
  Vector2 mScreenPo{0, 0};
  Vector2 mBeginScreenPo{0, 0};
  int X_Mul = 1;
  int Y_Mul = 1;
  bool mPlay = true;
  bool mTouchSenses = false;
  bool mJumpedlastTime = false;
  int mMoveTicks = 0;
  ServiceNames mSerNm = ServiceNames::undefined;
  int mPackageValue = 29;
  bool mHasLiftFinger = true;
};

}  // namespace brisko
