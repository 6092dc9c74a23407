#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "server/console/ConsoleApi.h"
#include "server/console/StaticPages.h"
#include "server/http/HttpServer.h"
#include "server/http/Router.h"

namespace brisko {

// The operator's console on an address of its own, apart from the
// players' port: its pages, and its JSON API under /admin/api/. Every
// answer is made on the read pool (the API waits for the database).
class ConsoleEndpoint {
 public:
  // `playerRequests`: the players' port's answers by route, for the day's page.
  ConsoleEndpoint(const std::string& host, std::uint16_t port, ServiceContext& service,
                  const RequestMetrics& playerRequests);

  // Throws when the address cannot be bound or is served by another process.
  void Start() { mServer->Start(); }
  void Stop();
  [[nodiscard]] std::uint16_t Port() const noexcept { return mServer->Port(); }

 private:
  asio::awaitable<HttpReply> Answer(const HttpRequest& request);

  ServiceContext& mService;
  // The API waits for the database (and a draw run for its numbers to
  // settle) on threads of its own, never holding up the game's reads.
  asio::thread_pool mPool{4};
  ConsoleApi mApi;
  StaticPages mPages;
  Router mRouter;
  std::unique_ptr<HttpServer> mServer;
};

// "HOST:PORT", or a bare port on the loopback; false when it is neither.
[[nodiscard]] bool ParseConsoleAddress(const std::string& text, std::string& host, std::uint16_t& port);

// The folder of the console's pages: the setting, else the installed
// folder when it exists, else the source tree's.
[[nodiscard]] std::string ConsolePagesFolder(const std::string& setting);

}  // namespace brisko
