#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/config/ServiceSettings.h"
#include "server/http/HttpServer.h"
#include "server/leaderboard/ChangeFeed.h"
#include "server/routes/ServiceContext.h"

namespace brisko {

// The whole game service, wired: storage, gateways, the player index, routes
// and the HTTP server. `brisko-service serve` runs one; tests run one
// in-process.
class GameService {
 public:
  // Opens the database (running migrations); throws on bad settings or an
  // unreachable database.
  GameService(ServiceSettings settings, const std::string& host, std::uint16_t port);
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  // Loads the players, then listens; throws when the port is taken.
  void Start();
  void Stop();
  void RunUntilSignalled() { mServer->RunUntilSignalled(); }
  [[nodiscard]] std::uint16_t Port() const noexcept { return mServer->Port(); }
  [[nodiscard]] Database& database() { return *mDatabase; }
  [[nodiscard]] AccountStore& accounts() { return *mAccounts; }
  [[nodiscard]] PlayStore& play() { return *mPlay; }
  [[nodiscard]] ChallengeStore& challenges() { return *mChallenges; }

 private:
  ServiceSettings mSettings;
  OperatorCalendar mCalendar;
  std::unique_ptr<Database> mDatabase;
  std::unique_ptr<AccountStore> mAccounts;
  std::unique_ptr<PlayStore> mPlay;
  std::unique_ptr<ChallengeStore> mChallenges;
  std::unique_ptr<PlayerStore> mPlayerStore;
  std::unique_ptr<SubscriberDirectory> mDirectory;
  std::unique_ptr<SmsSender> mSms;
  std::unique_ptr<DataBundleGateway> mDataBundles;
  Jwt mJwt;
  AddressRateLimiter mAddressLimiter;
  PlayerIndex mPlayers;
  std::unique_ptr<ChangeFeed> mChangeFeed;
  asio::thread_pool mReadPool{8};
  asio::thread_pool mBlockingPool{4};
  std::unique_ptr<ServiceContext> mContext;
  Router mRouter;
  std::unique_ptr<HttpServer> mServer;
};

// "host:port" of --listen; false when it is not one.
[[nodiscard]] bool ParseListenAddress(const std::string& text, std::string& host, std::uint16_t& port);

}  // namespace brisko
