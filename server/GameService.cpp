/*
 * Wires the whole service together and fixes the order in which it starts and stops. The
 * constructor opens the database, builds stores and gateways, gathers them in one context for the
 * route groups, and leaves the servers and loops to Start. Start runs the background loops before
 * the server accepts requests; Stop ends the listeners first, then the work behind them, and last
 * the queued writes. The metrics and console endpoints exist only when their listen setting is
 * filled, so both are checked for null.
 */
#include "server/GameService.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include "protocol/Paths.h"
#include "server/gateways/DatabaseSubscriberDirectory.h"
#include "server/gateways/HttpSmsSender.h"
#include "server/gateways/LedgerBillingGateway.h"
#include "server/gateways/LedgerDataBundleGateway.h"
#include "server/gateways/LedgerMobileMoneyGateway.h"
#include "server/gateways/OutboxSmsSender.h"
#include "server/metrics/MeteredGateways.h"
#include "server/metrics/MetricsPage.h"
#include "server/routes/Routes.h"
#include "server/storage/PrivateFiles.h"

namespace brisko {
namespace {

// Cheap (a row per route that answered), and fine enough for hourly charts.
constexpr std::chrono::milliseconds kRouteCountsInterval{60'000};

std::unique_ptr<Database> OpenDatabase(const ServiceSettings& settings) {
  // The data folder holds the SMS outbox (PINs) and the default database.
  MakePrivateFolder(settings.dataDir);
  return Database::Open(settings.DatabaseUrl(), {settings.groupCommitMax, settings.postgresWriters});
}

}  // namespace

// Members are built in the header's order, whatever order is written here: mSettings first, since
// settings is moved from, then the database that the stores refer to. An empty factory in gateways
// selects the built-in ledger.
GameService::GameService(ServiceSettings settings, const std::string& host, std::uint16_t port,
                         const GatewayFactories& gateways)
    : mSettings(std::move(settings)),
      mCalendar(mSettings.timeZone),
      mDatabase(OpenDatabase(mSettings)),
      mAccounts(std::make_unique<AccountStore>(*mDatabase)),
      mPlay(std::make_unique<PlayStore>(*mDatabase)),
      mChallenges(std::make_unique<ChallengeStore>(*mDatabase)),
      mPlayerStore(std::make_unique<PlayerStore>(*mDatabase)),
      mRewards(std::make_unique<RewardStore>(*mDatabase)),
      mWallet(std::make_unique<WalletStore>(*mDatabase)),
      mDraws(std::make_unique<DrawStore>(*mDatabase)),
      mGatewayStore(std::make_unique<GatewayStore>(*mDatabase)),
      mDirectory(Metered(std::make_unique<DatabaseSubscriberDirectory>(*mAccounts))),
      mDataBundles(Metered(std::make_unique<LedgerDataBundleGateway>())),
      mBilling(Metered(gateways.billing ? gateways.billing(*mDatabase)
                                        : std::make_unique<LedgerBillingGateway>(*mDatabase))),
      mMobileMoney(Metered(gateways.mobileMoney ? gateways.mobileMoney(*mDatabase)
                                                : std::make_unique<LedgerMobileMoneyGateway>(*mDatabase))),
      mJwt(mSettings.jwtSecret),
      mAddressLimiter(mSettings.loginsPerAddressPerMinute),
      mPlayers(mSettings.leaderboardSize),
      mDrawPointRule(mSettings.draw, mCalendar),
      mChangeFeed(std::make_unique<ChangeFeed>(*mPlayerStore, mPlayers, mDatabase->Writes(),
                                               std::chrono::milliseconds(mSettings.changePollMillis))) {
  if (mSettings.smsSender == "http") {
    mSms = Metered(std::make_unique<HttpSmsSender>(mSettings.smsGatewayUrl));
  } else {
    mSms = Metered(std::make_unique<OutboxSmsSender>(mSettings.smsOutbox));
  }
  mRecovery = std::make_unique<PurchaseRecovery>(*mDatabase, *mWallet, *mBilling);
  mClaimRecovery = std::make_unique<ClaimRecovery>(*mDatabase, *mDraws, *mBilling, *mMobileMoney);
  // The list is filled by position, so its order must follow the fields of ServiceContext. It
  // dereferences mSms, so it has to come after the choice above.
  mContext.reset(new ServiceContext{
      mSettings, *mDatabase,    *mAccounts, *mPlay,         *mChallenges,    *mPlayerStore, *mRewards,
      *mWallet,  *mDraws,       mPlayers,   mDrawPointRule, *mDirectory,     *mSms,         *mDataBundles,
      *mBilling, *mMobileMoney, mJwt,       mCalendar,      mAddressLimiter, mReadPool,     mGatewayPools});
  AddStartupRoutes(mRouter, *mContext);
  AddAccountRoutes(mRouter, *mContext);
  AddPlayRoutes(mRouter, *mContext);
  AddLeaderboardRoutes(mRouter, *mContext);
  AddRewardRoutes(mRouter, *mContext);
  AddWalletRoutes(mRouter, *mContext);
  AddDrawRoutes(mRouter, *mContext);
  AddChallengeRoutes(mRouter, *mContext);
  AddWebRoutes(mRouter, *mContext);

  HttpServerOptions options;
  options.host = host;
  options.port = port;
  options.threads = mSettings.threads;
  options.maxHeaderBytes = mSettings.maxHeaderBytes;
  options.maxBodyBytes = mSettings.maxBodyBytes;
  options.readTimeoutSeconds = mSettings.readTimeoutSeconds;
  options.idleTimeoutSeconds = mSettings.idleTimeoutSeconds;
  options.shutdownGraceSeconds = mSettings.shutdownGraceSeconds;
  options.maxConnections = mSettings.maxConnections;
  options.maxConnectionsPerAddress = mSettings.maxConnectionsPerAddress;
  options.accessLog = mSettings.accessLog;
  options.numberPathPrefixes = {std::string(paths::kPinPrefix)};
  options.trustedProxies = mSettings.trustedProxies;
  mServer = std::make_unique<HttpServer>(options, mRouter);
  mRouteCounts = std::make_unique<RouteHourlyCounts>(mRouter.Requests(), *mDatabase, kRouteCountsInterval);

  if (!mSettings.metricsListen.empty()) {
    std::string metricsHost;
    std::uint16_t metricsPort = 0;
    // A bad address throws out of the constructor, so ~GameService does not run; the members
    // already built are destroyed, and none of them has had its Start called.
    if (!ParseListenAddress(mSettings.metricsListen, metricsHost, metricsPort)) {
      throw std::invalid_argument("service.metrics.listen must be HOST:PORT");
    }
    // The callback reads mServer, so the endpoint must not outlive it: Stop ends the endpoint
    // first, and mMetrics is declared after mServer and so destroyed before it.
    mMetrics = std::make_unique<MetricsEndpoint>(
        metricsHost, metricsPort, mSettings.accessLog, mReadPool, [this](MetricsText& out) {
          WriteMetricsPage(out, {mRouter, *mServer, mDatabase->Writes(), *mWallet});
        });
  }

  if (!mSettings.console.listen.empty()) {
    std::string consoleHost;
    std::uint16_t consolePort = 0;
    if (!ParseConsoleAddress(mSettings.console.listen, consoleHost, consolePort)) {
      throw std::invalid_argument("service.console.listen must be HOST:PORT or a port");
    }
    mConsole = std::make_unique<ConsoleEndpoint>(consoleHost, consolePort, *mContext, mRouter.Requests());
  }
}

// This repeats a Stop made by hand and also runs when Start was never called, so every step in
// Stop has to bear both.
GameService::~GameService() { Stop(); }

// The change feed goes first so that the players are loaded before a request can arrive. If
// mServer->Start throws, the loops above it are already running and end only with Stop, which the
// destructor calls.
void GameService::Start() {
  mChangeFeed->Start();
  mRecovery->Start();
  mClaimRecovery->Start();
  mRouteCounts->Start();
  mServer->Start();
  if (mMetrics) mMetrics->Start();
  if (mConsole) mConsole->Start();
}

void GameService::Stop() {
  if (mConsole) mConsole->Stop();
  if (mMetrics) mMetrics->Stop();
  mServer->Stop();
  mRouteCounts->Stop();  // after the server: its last answers are counted too
  mChangeFeed->Stop();
  mRecovery->Stop();
  mClaimRecovery->Stop();
  // join waits for work already posted. It follows the server's stop, so that requests no longer
  // add to it, and precedes Drain, so that writes queued by that last work are drained too.
  mReadPool.join();
  mGatewayPools.Stop();
  // Answers of writes still queued go to the stopped server loops; they
  // must arrive before those loops are destroyed.
  mDatabase->Writes().Drain();
}

// The last colon splits the text, so an IPv6 host keeps its own: "[::1]:8080" gives host "::1" and
// port 8080. ":8080" and "host:" are refused. A false result leaves host and port as they were.
bool ParseListenAddress(const std::string& text, std::string& host, std::uint16_t& port) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return false;
  unsigned value = 0;
  const char* begin = text.data() + colon + 1;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is not a digit, so "80x" leaves ptr short of end
  // and is refused.
  if (std::from_chars(begin, end, value).ptr != end || value > 65535) return false;
  host = text.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace brisko
