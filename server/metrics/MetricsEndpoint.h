#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/http/HttpServer.h"
#include "server/http/Router.h"
#include "server/metrics/MetricsText.h"

namespace brisko {

// GET /metrics on an address of its own, apart from the players' port, so
// the operator's firewall decides who may scrape. The page is written off
// the server thread (it reads the ledger totals from the database).
class MetricsEndpoint {
 public:
  using Writer = std::function<void(MetricsText&)>;
  MetricsEndpoint(const std::string& host, std::uint16_t port, const std::string& accessLog, asio::thread_pool& pool,
                  Writer write);

  // Throws when the address cannot be bound or is served by another process.
  void Start() { mServer->Start(); }
  void Stop() { mServer->Stop(); }
  [[nodiscard]] std::uint16_t Port() const noexcept { return mServer->Port(); }

 private:
  Writer mWrite;
  Router mRouter;
  std::unique_ptr<HttpServer> mServer;
};

}  // namespace brisko
