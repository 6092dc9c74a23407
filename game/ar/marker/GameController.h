#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/SingleInstance.h"
#include "engine/task/Behaviour.h"
#include "game/ar/marker/ARStatus.h"
#include "game/common/state/SceneIndex.h"
#include "game/common/texts/FontSet.h"

namespace brisko {

class ARCameraView;
struct HttpResponse;
class ARGameController;
class AudioManager;
class Button;
class Font;
class GameObject;
class Label;
struct GameSettings;

// The marker game's scene controller: the first-time instructions, the
// marker status line, the AR wheel's panels, the game-over panel, the
// buttons that leave or replay the scene, the gift when the service gives
// no data pack, and the game service calls of the play (its start, its end
// and the wheel's reward).
class GameController : public SingleInstance<GameController, Behaviour> {
 public:
  enum class ErrorCodes : int { Network = 0, Worng = 1, noCoins = 2, noDrawpoints = 3, noMoney = 4, badPin = 5 };
  enum class ServiceNames : int { undefined = 0, StartService = 1 };

  AudioManager* audiomanager = nullptr;
  ARGameController* arController = nullptr;
  GameObject* InstructionsDialog = nullptr;
  Label* ArStatusText = nullptr;
  GameObject* SpinButton = nullptr;
  GameObject* GameWheel = nullptr;
  GameObject* GameWheelPanel = nullptr;
  // Off until the start of play has succeeded.
  ARCameraView* arCamera = nullptr;
  GameObject* LoadingPanel = nullptr;
  GameObject* LoadingAnimation = nullptr;
  GameObject* GameOverPanel = nullptr;
  std::shared_ptr<Font> SinhalaFont;
  std::shared_ptr<Font> EnglishFont;
  std::shared_ptr<Font> TamilFont;
  // The gift of the current spin: 0 a data pack, 2 nothing, 3 five bombs.
  int ID_Gift = 0;
  // The reward call: -1 no answer yet, 1 a data pack, 0 no data pack.
  int HasAtmGift = -1;

  // --- the game service ---
  // The service base, the signing texts and the web page; none, or an
  // empty base, is a game without a service: the play is offline.
  const GameSettings* settings = nullptr;
  std::string URL_TXT;
  bool validationEnabled = true;
  GameObject* ServiceErrorDialog = nullptr;
  Label* ServiceErrorMsgTXT = nullptr;
  GameObject* ServiceRetryButton = nullptr;

  [[nodiscard]] FontSet Fonts() const { return {SinhalaFont, EnglishFont, TamilFont}; }

  // --- called by the marker game ---
  void ShowInstructions();
  void HideInstructions();
  void SetAR_statusText(bool show, AR_STATUS state);
  void HitATM();
  void GameOver();

  // --- buttons ---
  void CloseInstructionsDialog();
  // The spin: the reward call, whose answer the wheel waits for.
  void RewardHit();
  // After the wheel: back to the board (the reward panel's and the skip button's).
  void PlayOn();
  void Click_MainMenu();
  void Click_Relpay();
  void ClickBackButton();
  void MainMenu();
  void Replay();
  void OpenDialogLink();

  // No data pack from the service: half the time five bombs, else nothing.
  void selectInAppGift();

  // --- the service calls ---
  void StartServiceCall();
  void EndServiceCall(SceneIndex next);
  void RewardHitServiceCall();
  void CallServiceErrorDialog(ErrorCodes er, ServiceNames sn);
  void RefreshService();

  void Awake() override;
  void Start() override;

  [[nodiscard]] bool online() const;
  [[nodiscard]] const std::string& playSession() const { return mPlay_ID; }

 private:
  // The play may begin: the AR camera on, the loading panel away.
  void PlayStarted();
  // The play's diamonds go to the bank; returns its score.
  int AddDiamondsToBank();
  void RaiseBestScore(int score);
  void NoDataPack();
  void GrantOrFallBack(const HttpResponse& reply);


  Task StartCall();
  Task EndCall(SceneIndex next);
  Task RewardCall();
  Task RewardHitServiceCallNewKey();
  Task RewardHitServiceCallWithoutValidation();
  // One redeem request: to the address with `digest`, or without one.
  Task Redeem(std::string digest, std::string_view startLine, HttpResponse& reply);

  std::string mPlay_ID;
  bool mLeaving = false;  // the run's end is taken
  std::string mToken;
  ServiceNames mSerNm = ServiceNames::undefined;
};

}  // namespace brisko
