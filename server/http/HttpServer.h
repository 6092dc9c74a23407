#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http/AccessLog.h"
#include "server/http/Asio.h"
#include "server/http/Router.h"
#include "server/request/ClientAddress.h"

namespace brisko {

struct HttpServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 8080;  // 0 picks a free port
  int threads = 0;            // 0: one per core
  std::size_t maxHeaderBytes = 8 * 1024;
  std::size_t maxBodyBytes = 16 * 1024;
  int readTimeoutSeconds = 10;
  int idleTimeoutSeconds = 30;
  int shutdownGraceSeconds = 5;
  std::string accessLog = "-";  // "-" is standard error
  int maxConnections = 10000;
  int maxConnectionsPerAddress = 500;
  // Routes whose path tail is a mobile number: logged masked whole.
  std::vector<std::string> numberPathPrefixes;
  // Peers whose X-Forwarded-For names the client the routes see.
  std::vector<std::string> trustedProxies;
};

// HTTP/1.1 with keep-alive on Boost.Beast: one io_context and one acceptor
// (SO_REUSEPORT) per thread, one coroutine per connection. Requests with a
// header or body over the limits get 431 or 413 and the connection closes.
//
// Connections are capped: one more from an address at its cap is closed
// at once; at the overall cap the connection idle the longest (waiting for
// a request) is closed to make room, so idle floods cannot lock players
// out. The open file limit is raised to fit. Accepting pauses briefly when
// the system is out of descriptors, instead of spinning.
class HttpServer {
 public:
  HttpServer(const HttpServerOptions& options, const Router& router);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds and starts the threads; throws when it cannot bind or the port is
  // already served by another process.
  void Start();
  [[nodiscard]] std::uint16_t Port() const noexcept { return mPort; }
  [[nodiscard]] int OpenConnections() const noexcept { return mOpenConnections.load(std::memory_order_relaxed); }
  // Stops accepting, lets requests in progress finish (up to the grace
  // period), closes idle connections and joins the threads. Safe to call twice.
  void Stop();
  // From now on SIGTERM and SIGINT are caught and kept for
  // RunUntilSignalled, so a stop sent as soon as the server says it is
  // listening still drains it instead of killing the process.
  void CatchStopSignals();
  // Blocks until SIGTERM or SIGINT (caught since CatchStopSignals, or from
  // now on), then stops.
  void RunUntilSignalled();

 private:
  asio::io_context mSignalContext;
  std::unique_ptr<asio::signal_set> mStopSignals;
  struct Worker;
  asio::awaitable<void> Accept(Worker& worker);
  asio::awaitable<void> Serve(Worker& worker, asio::ip::tcp::socket socket, std::string remote);
  // Whether a new connection from `remote` may stay; counts it if so.
  bool Admit(Worker& worker, const std::string& remote);
  void Release(const std::string& remote);
  // Closes this thread's connection idle the longest; false without one.
  bool CloseLongestIdle(Worker& worker);

  HttpServerOptions mOptions;
  const Router& mRouter;
  std::unique_ptr<AccessLog> mAccessLog;
  TrustedProxies mTrustedProxies;
  int mConnectionCap = 0;
  std::atomic<int> mOpenConnections{0};
  std::atomic<std::size_t> mNextEvictor{0};
  std::mutex mAddressMutex;
  std::unordered_map<std::string, int> mPerAddress;
  std::vector<std::unique_ptr<Worker>> mWorkers;
  std::vector<std::thread> mThreads;
  std::uint16_t mPort = 0;
  std::atomic<bool> mStopping{false};
  std::mutex mStopMutex;
  bool mStopped = false;
};

}  // namespace brisko
