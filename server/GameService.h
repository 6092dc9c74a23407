#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/config/ServiceSettings.h"
#include "server/console/ConsoleEndpoint.h"
#include "server/http/HttpServer.h"
#include "server/leaderboard/ChangeFeed.h"
#include "server/metrics/MetricsEndpoint.h"
#include "server/metrics/RouteHourlyCounts.h"
#include "server/routes/ServiceContext.h"
#include "server/storage/GatewayStore.h"
#include "server/wallet/ClaimRecovery.h"
#include "server/wallet/PurchaseRecovery.h"

namespace brisko {

// Other operator systems than the built-in ledgers, made once the database
// is open (an integration, or a test's failing gateway); empty: built-in.
struct GatewayFactories {
  std::function<std::unique_ptr<BillingGateway>(Database&)> billing;
  std::function<std::unique_ptr<MobileMoneyGateway>(Database&)> mobileMoney;
};

// The whole game service, wired: storage, gateways, the player index, routes
// and the HTTP server. `brisko-service serve` runs one; tests run one
// in-process.
class GameService {
 public:
  // Opens the database (running migrations); throws on bad settings or an
  // unreachable database.
  GameService(ServiceSettings settings, const std::string& host, std::uint16_t port,
              const GatewayFactories& gateways = {});
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  // Loads the players, then listens; throws when the port is taken.
  void Start();
  void Stop();
  void CatchStopSignals() { mServer->CatchStopSignals(); }
  void RunUntilSignalled() { mServer->RunUntilSignalled(); }
  [[nodiscard]] std::uint16_t Port() const noexcept { return mServer->Port(); }
  // The metrics page's port; 0 when `metrics.listen` is empty.
  [[nodiscard]] std::uint16_t MetricsPort() const noexcept { return mMetrics ? mMetrics->Port() : 0; }
  // The console's port; 0 when `console.listen` is empty.
  [[nodiscard]] std::uint16_t ConsolePort() const noexcept { return mConsole ? mConsole->Port() : 0; }
  [[nodiscard]] Database& database() { return *mDatabase; }
  [[nodiscard]] AccountStore& accounts() { return *mAccounts; }
  [[nodiscard]] PlayStore& play() { return *mPlay; }
  [[nodiscard]] ChallengeStore& challenges() { return *mChallenges; }
  [[nodiscard]] RewardStore& rewards() { return *mRewards; }
  [[nodiscard]] WalletStore& wallet() { return *mWallet; }
  [[nodiscard]] DrawStore& draws() { return *mDraws; }
  [[nodiscard]] GatewayStore& gatewayStore() { return *mGatewayStore; }
  [[nodiscard]] PurchaseRecovery& purchaseRecovery() { return *mRecovery; }
  // Each operator system's pool, with its call counters and health.
  [[nodiscard]] GatewayPools& gatewayPools() { return mGatewayPools; }
  [[nodiscard]] ClaimRecovery& claimRecovery() { return *mClaimRecovery; }
  // Writes each route's answers and errors per hour, once a minute.
  [[nodiscard]] RouteHourlyCounts& routeCounts() { return *mRouteCounts; }

 private:
  ServiceSettings mSettings;
  OperatorCalendar mCalendar;
  std::unique_ptr<Database> mDatabase;
  std::unique_ptr<AccountStore> mAccounts;
  std::unique_ptr<PlayStore> mPlay;
  std::unique_ptr<ChallengeStore> mChallenges;
  std::unique_ptr<PlayerStore> mPlayerStore;
  std::unique_ptr<RewardStore> mRewards;
  std::unique_ptr<WalletStore> mWallet;
  std::unique_ptr<DrawStore> mDraws;
  std::unique_ptr<GatewayStore> mGatewayStore;
  std::unique_ptr<SubscriberDirectory> mDirectory;
  std::unique_ptr<SmsSender> mSms;
  std::unique_ptr<DataBundleGateway> mDataBundles;
  std::unique_ptr<BillingGateway> mBilling;
  std::unique_ptr<MobileMoneyGateway> mMobileMoney;
  Jwt mJwt;
  AddressRateLimiter mAddressLimiter;
  PlayerIndex mPlayers;
  DrawPointRule mDrawPointRule;
  std::unique_ptr<ChangeFeed> mChangeFeed;
  std::unique_ptr<PurchaseRecovery> mRecovery;
  std::unique_ptr<ClaimRecovery> mClaimRecovery;
  asio::thread_pool mReadPool{8};
  // The directory, SMS, billing and payouts wait here for the operator,
  // each on its own threads, so one slow system stalls only its own calls.
  GatewayPools mGatewayPools{mSettings.gateways};
  std::unique_ptr<ServiceContext> mContext;
  Router mRouter;
  std::unique_ptr<HttpServer> mServer;
  std::unique_ptr<MetricsEndpoint> mMetrics;
  std::unique_ptr<ConsoleEndpoint> mConsole;
  std::unique_ptr<RouteHourlyCounts> mRouteCounts;
};

// "host:port" of --listen; false when it is not one.
[[nodiscard]] bool ParseListenAddress(const std::string& text, std::string& host, std::uint16_t& port);

}  // namespace brisko
