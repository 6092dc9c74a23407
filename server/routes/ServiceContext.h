#pragma once

#include <memory>

#include "server/accounts/OperatorCalendar.h"
#include "server/auth/AddressRateLimiter.h"
#include "server/auth/Jwt.h"
#include "server/config/ServiceSettings.h"
#include "server/gateways/BillingGateway.h"
#include "server/gateways/DataBundleGateway.h"
#include "server/gateways/GatewayPool.h"
#include "server/gateways/MobileMoneyGateway.h"
#include "server/gateways/SmsSender.h"
#include "server/gateways/SubscriberDirectory.h"
#include "server/http/Asio.h"
#include "server/leaderboard/PlayerIndex.h"
#include "server/storage/AccountStore.h"
#include "server/storage/ChallengeStore.h"
#include "server/storage/Database.h"
#include "server/storage/DrawStore.h"
#include "server/storage/PlayStore.h"
#include "server/storage/PlayerStore.h"
#include "server/storage/RewardStore.h"
#include "server/storage/WalletStore.h"
#include "server/wallet/DrawPointRule.h"

namespace brisko {

// What the routes work with; owned and wired by GameService.
struct ServiceContext {
  const ServiceSettings& settings;
  Database& database;
  AccountStore& accounts;
  PlayStore& play;
  ChallengeStore& challenges;
  PlayerStore& playerStore;
  RewardStore& rewards;
  WalletStore& wallet;
  DrawStore& draws;
  // Every player in memory: token checks and the overall board.
  PlayerIndex& players;
  // Which end of play may earn a draw point, without asking the database.
  DrawPointRule& drawPointRule;
  SubscriberDirectory& directory;
  SmsSender& sms;
  DataBundleGateway& dataBundles;
  BillingGateway& billing;
  MobileMoneyGateway& mobileMoney;
  const Jwt& jwt;
  const OperatorCalendar& calendar;
  AddressRateLimiter& addressLimiter;
  // Database reads, away from the server threads (AwaitOffThread).
  asio::thread_pool& readPool;
  // The operator's systems, each called on a pool of its own.
  GatewayPools& gateways;
};

}  // namespace brisko
