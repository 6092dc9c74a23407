#pragma once

#include "server/gateways/BillingGateway.h"
#include "server/gateways/GatewayPool.h"
#include "server/gateways/MobileMoneyGateway.h"
#include "server/gateways/SubscriberDirectory.h"
#include "server/http/Asio.h"
#include "server/storage/AccountStore.h"
#include "server/storage/Database.h"
#include "server/storage/WalletStore.h"

namespace brisko {

// What purchases and prize payouts work with: the database, the
// operator's systems, and the pools that keep reads and the operator's
// calls off the server threads.
struct WalletServices {
  Database& database;
  WalletStore& wallet;
  AccountStore& accounts;
  SubscriberDirectory& directory;
  BillingGateway& billing;
  MobileMoneyGateway& mobileMoney;
  asio::thread_pool& reads;
  GatewayPools& gateways;
};

}  // namespace brisko
