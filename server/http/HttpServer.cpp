#include "server/http/HttpServer.h"

#include <array>
#include <chrono>
#include <csignal>
#include <list>
#include <set>
#include <stdexcept>

#include "engine/log/Log.h"
#include "server/http/ListeningPort.h"
#include "server/request/RequestHead.h"

namespace brisko {
namespace {

using asio::ip::tcp;

std::string_view ToStd(beast::string_view text) { return {text.data(), text.size()}; }
using ReusePort = asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

// Descriptors kept free of connections, beyond those open at start: more
// database connections and files opened later.
constexpr std::uint64_t kReservedFiles = 64;
constexpr auto kAcceptPause = std::chrono::milliseconds(100);

bool OutOfDescriptors(const beast::error_code& error) {
  return error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
         error == asio::error::no_memory || error.value() == ENFILE;
}

std::string TableAddress(const asio::ip::address& address) {
  if (address.is_v4()) {
    const auto bytes = address.to_v4().to_bytes();
    return SocketTableAddress(bytes.data(), bytes.size());
  }
  const auto bytes = address.to_v6().to_bytes();
  return SocketTableAddress(bytes.data(), bytes.size());
}

}  // namespace

// A thread's io_context, its acceptor and the connections it serves. Only
// that thread touches `connections`.
struct HttpServer::Worker {
  struct Connection {
    beast::tcp_stream* stream;
    bool busy = false;     // a request is being read or answered
    bool closing = false;  // cancelled to make room, or on stop
    std::chrono::steady_clock::time_point idleSince;
  };
  asio::io_context context{1};
  tcp::acceptor acceptor{context};
  std::list<Connection> connections;
};

HttpServer::HttpServer(const HttpServerOptions& options, const Router& router)
    : mOptions(options),
      mRouter(router),
      mAccessLog(std::make_unique<AccessLog>(options.accessLog, options.numberPathPrefixes)),
      mTrustedProxies(options.trustedProxies) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start() {
  int threads = mOptions.threads > 0 ? mOptions.threads : static_cast<int>(std::thread::hardware_concurrency());
  if (threads < 1) threads = 1;
  const std::uint64_t files = RaiseOpenFileLimit();
  const auto address = asio::ip::make_address(mOptions.host);
  std::uint16_t port = mOptions.port;
  std::set<ino_t> ours;
  for (int i = 0; i < threads; ++i) {
    auto worker = std::make_unique<Worker>();
    tcp::endpoint endpoint(address, port);
    worker->acceptor.open(endpoint.protocol());
    worker->acceptor.set_option(tcp::acceptor::reuse_address(true));
    worker->acceptor.set_option(ReusePort(true));
    worker->acceptor.bind(endpoint);
    worker->acceptor.listen(asio::socket_base::max_listen_connections);
    // The first acceptor settles a free port; the others share it.
    port = worker->acceptor.local_endpoint().port();
    ours.insert(SocketInode(worker->acceptor.native_handle()));
    mWorkers.push_back(std::move(worker));
  }
  if (PortHasOtherListeners(TableAddress(address), port, ours)) {
    mWorkers.clear();
    throw std::runtime_error("port " + std::to_string(port) + " on " + mOptions.host +
                             " is already served by another process");
  }
  // Each connection is a descriptor: the cap leaves room for those open now
  // (the database, the loops, the acceptors) and some to spare.
  const std::uint64_t taken = OpenFileCount() + kReservedFiles;
  const std::uint64_t room = files > taken + 8 ? files - taken : 8;
  mConnectionCap = static_cast<int>(std::min<std::uint64_t>(static_cast<std::uint64_t>(mOptions.maxConnections), room));
  if (mConnectionCap < mOptions.maxConnections) {
    LogWarn("open file limit " + std::to_string(files) + ": at most " + std::to_string(mConnectionCap) +
            " connections, not " + std::to_string(mOptions.maxConnections));
  }
  mPort = port;
  for (auto& worker : mWorkers) {
    asio::co_spawn(worker->context, Accept(*worker), asio::detached);
    mThreads.emplace_back([w = worker.get()] { w->context.run(); });
  }
}

bool HttpServer::Admit(Worker& worker, const std::string& remote) {
  {
    std::lock_guard lock(mAddressMutex);
    int& count = mPerAddress[remote];
    if (count >= mOptions.maxConnectionsPerAddress) {
      if (count == 0) mPerAddress.erase(remote);
      return false;
    }
    ++count;
  }
  // At the cap: the connection of this thread idle the longest makes room,
  // or, when this thread has none, one of another thread's (the newcomer is
  // served meanwhile: the reserve of descriptors covers the overlap).
  if (mOpenConnections.fetch_add(1) < mConnectionCap || CloseLongestIdle(worker)) return true;
  Worker& other = *mWorkers[mNextEvictor.fetch_add(1) % mWorkers.size()];
  asio::post(other.context, [this, &other] { CloseLongestIdle(other); });
  return true;
}

bool HttpServer::CloseLongestIdle(Worker& worker) {
  Worker::Connection* oldest = nullptr;
  for (auto& connection : worker.connections) {
    if (!connection.busy && !connection.closing && (oldest == nullptr || connection.idleSince < oldest->idleSince)) {
      oldest = &connection;
    }
  }
  if (oldest == nullptr) return false;
  oldest->closing = true;
  oldest->stream->cancel();
  return true;
}

void HttpServer::Release(const std::string& remote) {
  std::lock_guard lock(mAddressMutex);
  auto it = mPerAddress.find(remote);
  if (it != mPerAddress.end() && --it->second <= 0) mPerAddress.erase(it);
}

asio::awaitable<void> HttpServer::Accept(Worker& worker) {
  asio::steady_timer pause(worker.context);
  while (!mStopping) {
    beast::error_code ec;
    auto socket = co_await worker.acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
      if (ec == asio::error::operation_aborted || mStopping) break;
      if (OutOfDescriptors(ec)) {
        // Retrying at once would spin. The connection idle the longest
        // gives its descriptor back for the one waiting.
        CloseLongestIdle(worker);
        pause.expires_after(kAcceptPause);
        co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      }
      continue;
    }
    beast::error_code ignored;
    std::string remote = socket.remote_endpoint(ignored).address().to_string();
    if (!Admit(worker, remote)) {
      socket.close(ignored);
      continue;
    }
    asio::co_spawn(worker.context, Serve(worker, std::move(socket), std::move(remote)), asio::detached);
  }
}

asio::awaitable<void> HttpServer::Serve(Worker& worker, tcp::socket socket, std::string remote) {
  beast::error_code ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  beast::tcp_stream stream(std::move(socket));
  auto self =
      worker.connections.insert(worker.connections.end(), {&stream, false, false, std::chrono::steady_clock::now()});
  beast::flat_buffer buffer(mOptions.maxHeaderBytes + mOptions.maxBodyBytes);
  bool refusedUnread = false;  // closing on a request we did not read whole

  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(mOptions.maxHeaderBytes));
    parser.body_limit(mOptions.maxBodyBytes);
    self->busy = false;
    self->idleSince = std::chrono::steady_clock::now();
    if (mStopping || self->closing) break;
    stream.expires_after(std::chrono::seconds(mOptions.idleTimeoutSeconds));
    beast::error_code error;
    co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
    if (self->closing) break;
    self->busy = true;
    // A request without a body is whole once its header is read.
    if (!error && !parser.is_done()) {
      stream.expires_after(std::chrono::seconds(mOptions.readTimeoutSeconds));
      co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
    }

    const auto started = std::chrono::steady_clock::now();
    HttpReply reply;
    bool keepAlive = false;
    std::string_view method = "-";
    std::string_view path = "-";
    std::string client;  // the peer, or whom a trusted proxy names
    if (error) {
      const auto status = StatusOfReadError(error);
      if (!status) break;  // closed, reset or timed out: nobody to answer
      reply = ErrorReply(*status, *status == 413   ? "request body too large"
                                  : *status == 431 ? "request header too large"
                                                   : "malformed request");
    } else {
      const auto& request = parser.get();
      method = ToStd(request.method_string());
      client = ClientAddress(request, remote, mTrustedProxies);
      const HttpRequest view = ViewOf(request, client);
      path = view.path;
      reply = co_await mRouter.Dispatch(view);
      keepAlive = request.keep_alive() && !mStopping;
    }

    http::response<http::string_body> response{static_cast<http::status>(reply.status), 11};
    response.set(http::field::server, "brisko-service");
    if (!reply.body.empty()) response.set(http::field::content_type, reply.contentType);
    if (!reply.allow.empty()) response.set(http::field::allow, reply.allow);
    for (const auto& [name, value] : reply.headers) response.set(name, value);
    response.body() = std::move(reply.body);
    response.keep_alive(keepAlive);
    response.prepare_payload();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    // Tokens travel in a header and PINs in the body, neither logged;
    // numbers in paths are masked after decoding (LoggedPath).
    mAccessLog->Request(client.empty() ? remote : client, method, path, reply.status, micros);
    mRouter.Requests().Record(reply.route, reply.status, micros);

    stream.expires_after(std::chrono::seconds(mOptions.readTimeoutSeconds));
    beast::error_code writeError;
    co_await http::async_write(stream, response, asio::redirect_error(asio::use_awaitable, writeError));
    refusedUnread = error.failed();
    if (writeError || !keepAlive) break;
  }
  stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
  // Read what the client still sends (the rest of an oversized body, say)
  // so that closing does not reset the connection before it read the reply.
  if (refusedUnread) {
    std::array<char, 16 * 1024> sink;
    std::size_t drained = 0;
    stream.expires_after(std::chrono::seconds(1));
    while (drained < 4 * 1024 * 1024) {
      beast::error_code readError;
      drained +=
          co_await stream.async_read_some(asio::buffer(sink), asio::redirect_error(asio::use_awaitable, readError));
      if (readError) break;
    }
  }
  stream.close();
  worker.connections.erase(self);
  mOpenConnections.fetch_sub(1);
  Release(remote);
}

void HttpServer::Stop() {
  std::lock_guard lock(mStopMutex);
  if (mStopped || mThreads.empty()) {
    mStopped = true;
    return;
  }
  mStopped = true;
  mStopping = true;
  for (auto& worker : mWorkers) {
    asio::post(worker->context, [w = worker.get()] {
      beast::error_code ignored;
      w->acceptor.close(ignored);
      for (auto& connection : w->connections) {
        if (!connection.busy) {
          connection.closing = true;
          connection.stream->cancel();
        }
      }
    });
  }
  // Requests in progress get the grace period; then the loops are stopped.
  std::mutex doneMutex;
  std::condition_variable doneSignal;
  std::atomic<std::size_t> finished{0};
  std::vector<std::thread> joiners;
  for (auto& thread : mThreads) {
    joiners.emplace_back([&] {
      thread.join();
      {
        std::lock_guard doneLock(doneMutex);
        ++finished;
      }
      doneSignal.notify_all();
    });
  }
  {
    std::unique_lock doneLock(doneMutex);
    doneSignal.wait_for(doneLock, std::chrono::seconds(mOptions.shutdownGraceSeconds),
                        [&] { return finished == mThreads.size(); });
  }
  for (auto& worker : mWorkers) worker->context.stop();
  for (auto& joiner : joiners) joiner.join();
  mThreads.clear();
  mAccessLog->Flush();
}

void HttpServer::CatchStopSignals() {
  if (!mStopSignals) mStopSignals = std::make_unique<asio::signal_set>(mSignalContext, SIGTERM, SIGINT);
}

void HttpServer::RunUntilSignalled() {
  CatchStopSignals();
  mStopSignals->async_wait([](const beast::error_code&, int) {});
  mSignalContext.run();
  LogInfo("stopping on signal");
  Stop();
}

}  // namespace brisko
