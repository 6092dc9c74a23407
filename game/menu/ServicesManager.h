#pragma once

#include <string>

#include "engine/core/SingleInstance.h"
#include "engine/task/Behaviour.h"

namespace brisko {

// The main menu's calls to the game service, as the menu's own components
// make them. The menu knows only this; the calls themselves, their requests
// and what each reply does to the menu live in game/menu/client/, so the menu
// never includes the service client.
class ServicesManager : public SingleInstance<ServicesManager, Behaviour> {
 public:
  // Which call the error panel's retry repeats.
  enum class ServiceNames : int { undefined = 0, versionChk = 1 };
  // The messages of the menu's error panel.
  enum class ErrorCodes : int {
    Network = 0,
    Worng = 1,
    WrongNumber = 2,
    UnacceptedName = 3,
    NameAlreadyTaken = 4,
    CopPack = 5,
    wrongCode = 6,
    UserBlocked = 7,
    RateLimit = 8,
    IncorrectPIN = 9,
    LoggedOut = 10,
  };

  // Login and profile. Each starts its call and returns.
  virtual void UserLogin(const std::string& mobile) = 0;
  virtual void EnterPin(const std::string& pin) = 0;
  virtual void UserName(const std::string& name) = 0;
  virtual void UserReName(const std::string& name) = 0;
  // The version check; `st` says whether a login completed before.
  virtual void CheckVersion(bool st) = 0;
  // Leaderboards and the daily challenge.
  virtual void GetLeaderBoard() = 0;
  // `date` 0 opens day 1, -10 keeps the day, anything else moves by it;
  // `pg` 0 opens page 0, anything else moves by it.
  virtual void GetDailyLeaderBoard(int date, int pg) = 0;
  virtual void DailyChallengeServiceCall() = 0;
  virtual void GetDrawVexaPointsServiceCall() = 0;
  // The error panel and its retry.
  virtual void CallServiceErrorDialog(ErrorCodes er, ServiceNames sn) = 0;
  virtual void RefreshService() = 0;
};

}  // namespace brisko
