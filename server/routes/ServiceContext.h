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
#include "server/leaderboard/LeaderboardCache.h"
#include "server/storage/Database.h"
#include "server/storage/Repository.h"

namespace brisko {

// What the routes work with; owned and wired by GameService.
struct ServiceContext {
  const ServiceSettings& settings;
  Database& database;
  Repository& repository;
  SubscriberDirectory& directory;
  SmsSender& sms;
  DataBundleGateway& dataBundles;
  const Jwt& jwt;
  const OperatorCalendar& calendar;
  AddressRateLimiter& addressLimiter;
  LeaderboardCache& leaderboard;
  // For calls that may block (an SMS gateway), away from the server threads.
  asio::thread_pool& blockingPool;
};

}  // namespace brisko
