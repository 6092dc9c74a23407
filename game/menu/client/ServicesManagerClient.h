#pragma once

#include <string>

#include "game/menu/ServicesManager.h"

namespace brisko {

class Button;
class GameObject;
class Label;
class OTPManager;
class ScrollView;
class Transform;
struct GameSettings;
struct HttpResponse;

// The main menu's calls to the game service: login by number and PIN, the
// nickname and rename, the version check, both leaderboards, the daily
// challenge and the draw-point balance. Each call is a task of this
// component, of the shape every call has (game/common/client/core): it shows the
// spinner where the call has one, waits for the reply and one second more,
// and then changes the menu as its reply says.
class ServicesManagerClient final : public ServicesManager {
 public:
  // Settings of the build.
  std::string URL_TXT;
  std::string URL_TXT_Debug;  // the daily challenge and the daily leaderboard
  std::string HealthPath;
  std::string CorporateUssdCode;
  void UseSettings(const GameSettings& settings);

  // --- login and profile ---
  OTPManager* oTPManager = nullptr;
  GameObject* PanelEnterPin = nullptr;
  GameObject* PanelEnterName = nullptr;
  GameObject* PanelLanguage = nullptr;
  GameObject* ProfilePanel = nullptr;
  // The menu buttons shown once the player is known.
  GameObject* ProfileBtn = nullptr;
  GameObject* LeaderBoardBtn = nullptr;
  GameObject* SettingsBtn = nullptr;
  GameObject* DailyLeaderBoardBtn = nullptr;
  // --- the overall leaderboard: rows of four labels ---
  Transform* Panel = nullptr;
  Label* CurrentUserName = nullptr;
  Label* CurrentUserHighScore = nullptr;
  // --- the daily leaderboard: rows of three labels ---
  Transform* DailyPanel = nullptr;
  ScrollView* DailyscrollRect = nullptr;
  Label* DailyChallengeLBDate = nullptr;
  Label* DailyChallengeLB_Reward = nullptr;
  Button* NxtDateBtn = nullptr;
  Button* PrevDateBtn = nullptr;
  Button* NxtDataBtn = nullptr;
  Button* PrevDataBtn = nullptr;
  // --- today's challenge and the draw points ---
  Label* DailyChallengeTXT = nullptr;
  GameObject* DailyChallengePanel = nullptr;
  Label* VexaPointsTXT = nullptr;
  // --- how calls show ---
  GameObject* ServiceErrorDialog = nullptr;
  Label* ServiceErrorMsgTXT = nullptr;
  GameObject* ServiceRetryButton = nullptr;
  GameObject* LoadingAnimation = nullptr;

  void UserLogin(const std::string& mobile) override;
  void EnterPin(const std::string& pin) override;
  void UserName(const std::string& name) override;
  void UserReName(const std::string& name) override;
  void CheckVersion(bool st) override;
  void GetLeaderBoard() override;
  void GetDailyLeaderBoard(int date, int pg) override;
  void DailyChallengeServiceCall() override;
  void GetDrawVexaPointsServiceCall() override;
  void CallServiceErrorDialog(ErrorCodes er, ServiceNames sn) override;
  void RefreshService() override;

  void Awake() override;

  // --- what each reply does, once its call has waited for it ---
  void OnLoginReply(const HttpResponse& reply);
  void OnPinReply(const HttpResponse& reply);
  void OnNameReply(const HttpResponse& reply, const std::string& name);
  void OnReNameReply(const HttpResponse& reply, const std::string& name);
  void OnVersionReply(const HttpResponse& reply, bool st);
  void OnLeaderBoardReply(const HttpResponse& reply);
  void OnDailyLeaderBoardReply(const HttpResponse& reply, int offset);
  void OnDailyChallengeReply(const HttpResponse& reply);
  void OnDrawPointsReply(const HttpResponse& reply);

  // For tests.
  [[nodiscard]] const std::string& token() const { return mToken; }
  [[nodiscard]] const std::string& nickName() const { return mNickName; }
  [[nodiscard]] int dailyDay() const { return mDailyLBDate; }
  [[nodiscard]] int dailyPage() const { return mDailyLBPG; }
  [[nodiscard]] ServiceNames retryService() const { return mSerNm; }

 private:
  Task UserLoginServiceCall(std::string mobile);
  Task EnterPinServiceCall(std::string code);
  Task UserNameServiceCall(std::string name);
  Task UserReNameServiceCall(std::string name);
  Task UserHealthServiceCall(bool st);
  Task LeaderBoardServiceCall();
  Task DailyLeaderBoardServiceCall(int date, int pg);
  Task DailyChallengeCall();
  Task DrawVexaPointsCall();

  void CompleteLogin(const std::string& name);
  // A refusal of the stored token: forgets the login and reopens the menu
  // on the login panels. True when that is what the reply was.
  bool LoggedOutBy(const HttpResponse& reply);
  void SetDailyNavigation(int count);
  void ShowLoading(bool shown);

  std::string mMobileNumber;
  std::string mNickName;
  std::string mToken;
  ServiceNames mSerNm = ServiceNames::undefined;
  bool mTemBoolVal_0 = false;
  bool mReloadingForLogin = false;
  int mDailyLBDate = 0;
  int mDailyLBPG = 0;
};

}  // namespace brisko
