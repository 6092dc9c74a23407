#pragma once

#include <memory>

#include "server/accounts/OperatorCalendar.h"
#include "server/auth/AddressRateLimiter.h"
#include "server/auth/Jwt.h"
#include "server/config/ServiceSettings.h"
#include "server/gateways/DataBundleGateway.h"
#include "server/gateways/SmsSender.h"
#include "server/gateways/SubscriberDirectory.h"
#include "server/http/Asio.h"
#include "server/leaderboard/PlayerIndex.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChallengeStore.h"
#include "server/storage/Database.h"
#include "server/storage/PlayStore.h"
#include "server/storage/PlayerStore.h"

namespace brisko {

// What the routes work with; owned and wired by GameService.
struct ServiceContext {
  const ServiceSettings& settings;
  Database& database;
  AccountStore& accounts;
  PlayStore& play;
  ChallengeStore& challenges;
  PlayerStore& playerStore;
  // Every player in memory: token checks and the overall board.
  PlayerIndex& players;
  SubscriberDirectory& directory;
  SmsSender& sms;
  DataBundleGateway& dataBundles;
  const Jwt& jwt;
  const OperatorCalendar& calendar;
  AddressRateLimiter& addressLimiter;
  // Database reads, away from the server threads (AwaitOffThread).
  asio::thread_pool& readPool;
  // Calls that may block for long (an SMS gateway).
  asio::thread_pool& blockingPool;
};

}  // namespace brisko
