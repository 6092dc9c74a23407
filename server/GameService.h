#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/config/ServiceSettings.h"
#include "server/http/HttpServer.h"
#include "server/routes/ServiceContext.h"

namespace brisko {

// The whole game service, wired: storage, gateways, caches, routes and the
// HTTP server. `brisko-service serve` runs one; tests run one in-process.
class GameService {
 public:
  // Opens the database (running migrations); throws on bad settings or an
  // unreachable database.
  GameService(ServiceSettings settings, const std::string& host, std::uint16_t port);
  ~GameService();
  GameService(const GameService&) = delete;
  GameService& operator=(const GameService&) = delete;

  void Start();
  void Stop();
  void RunUntilSignalled() { mServer->RunUntilSignalled(); }
  [[nodiscard]] std::uint16_t Port() const noexcept { return mServer->Port(); }
  [[nodiscard]] Database& database() { return *mDatabase; }
  [[nodiscard]] Repository& repository() { return *mRepository; }

 private:
  ServiceSettings mSettings;
  OperatorCalendar mCalendar;
  std::unique_ptr<Database> mDatabase;
  std::unique_ptr<Repository> mRepository;
  std::unique_ptr<SubscriberDirectory> mDirectory;
  std::unique_ptr<SmsSender> mSms;
  std::unique_ptr<DataBundleGateway> mDataBundles;
  Jwt mJwt;
  AddressRateLimiter mAddressLimiter;
  std::unique_ptr<LeaderboardCache> mLeaderboard;
  asio::thread_pool mBlockingPool{4};
  std::unique_ptr<ServiceContext> mContext;
  Router mRouter;
  std::unique_ptr<HttpServer> mServer;
};

// "host:port" of --listen; false when it is not one.
[[nodiscard]] bool ParseListenAddress(const std::string& text, std::string& host, std::uint16_t& port);

}  // namespace brisko
