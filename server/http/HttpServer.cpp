#include "server/http/HttpServer.h"

#include <spdlog/async.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <chrono>
#include <csignal>
#include <list>

#include "platform/log/Log.h"
#include "protocol/Headers.h"

namespace brisko {
namespace {

using asio::ip::tcp;

std::string_view ToStd(beast::string_view text) { return {text.data(), text.size()}; }
using ReusePort = asio::detail::socket_option::boolean<SOL_SOCKET, SO_REUSEPORT>;

std::shared_ptr<spdlog::logger> MakeAccessLog(const std::string& target) {
  static std::once_flag pool;
  std::call_once(pool, [] { spdlog::init_thread_pool(65536, 1); });
  std::shared_ptr<spdlog::sinks::sink> sink;
  if (target == "-") {
    sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
  } else {
    sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(target);
  }
  auto logger = std::make_shared<spdlog::async_logger>("access", sink, spdlog::thread_pool(),
                                                       spdlog::async_overflow_policy::block);
  logger->set_pattern("%Y-%m-%dT%H:%M:%S.%e %v");
  return logger;
}

}  // namespace

// A thread's io_context, its acceptor and the connections it serves. Only
// that thread touches `connections`.
struct HttpServer::Worker {
  struct Connection {
    beast::tcp_stream* stream;
    bool busy = false;
  };
  asio::io_context context{1};
  tcp::acceptor acceptor{context};
  std::list<Connection> connections;
};

HttpServer::HttpServer(const HttpServerOptions& options, const Router& router)
    : mOptions(options), mRouter(router), mAccessLog(MakeAccessLog(options.accessLog)) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start() {
  int threads = mOptions.threads > 0 ? mOptions.threads : static_cast<int>(std::thread::hardware_concurrency());
  if (threads < 1) threads = 1;
  const auto address = asio::ip::make_address(mOptions.host);
  std::uint16_t port = mOptions.port;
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
    mWorkers.push_back(std::move(worker));
  }
  mPort = port;
  for (auto& worker : mWorkers) {
    asio::co_spawn(worker->context, Accept(*worker), asio::detached);
    mThreads.emplace_back([w = worker.get()] { w->context.run(); });
  }
}

asio::awaitable<void> HttpServer::Accept(Worker& worker) {
  while (!mStopping) {
    beast::error_code ec;
    auto socket = co_await worker.acceptor.async_accept(asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
      if (ec == asio::error::operation_aborted || mStopping) break;
      continue;  // e.g. out of file descriptors: keep serving the others
    }
    asio::co_spawn(worker.context, Serve(worker, std::move(socket)), asio::detached);
  }
}

asio::awaitable<void> HttpServer::Serve(Worker& worker, tcp::socket socket) {
  beast::error_code ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  const std::string remote = socket.remote_endpoint(ignored).address().to_string();
  beast::tcp_stream stream(std::move(socket));
  auto self = worker.connections.insert(worker.connections.end(), {&stream, false});
  beast::flat_buffer buffer(mOptions.maxHeaderBytes + mOptions.maxBodyBytes);
  bool refusedUnread = false;  // closing on a request we did not read whole

  for (;;) {
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(mOptions.maxHeaderBytes));
    parser.body_limit(mOptions.maxBodyBytes);
    self->busy = false;
    if (mStopping) break;
    stream.expires_after(std::chrono::seconds(mOptions.idleTimeoutSeconds));
    beast::error_code error;
    co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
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
    if (error == http::error::body_limit) {
      reply = ErrorReply(413, "request body too large");
    } else if (error == http::error::header_limit) {
      reply = ErrorReply(431, "request header too large");
    } else if (error == http::error::bad_target || error == http::error::bad_method ||
               error == http::error::bad_version || error == http::error::bad_field ||
               error == http::error::bad_value || error == http::error::bad_content_length ||
               error == http::error::bad_line_ending || error == http::error::bad_chunk ||
               error == http::error::bad_chunk_extension || error == http::error::bad_transfer_encoding) {
      reply = ErrorReply(400, "malformed request");
    } else if (error) {
      break;  // closed, reset or timed out: nobody to answer
    } else {
      const auto& request = parser.get();
      method = ToStd(request.method_string());
      const std::string_view target = ToStd(request.target());
      const std::size_t question = target.find('?');
      path = target.substr(0, question);
      HttpRequest view;
      view.method = request.method();
      view.path = path;
      view.query = question == std::string_view::npos ? std::string_view{} : target.substr(question + 1);
      if (request.count(http::field::authorization) == 1) view.authorization = ToStd(request[http::field::authorization]);
      view.contentType = ToStd(request[http::field::content_type]);
      view.body = request.body();
      view.remoteAddress = remote;
      reply = co_await mRouter.Dispatch(view);
      keepAlive = request.keep_alive() && !mStopping;
    }

    http::response<http::string_body> response{static_cast<http::status>(reply.status), 11};
    response.set(http::field::server, "brisko-service");
    if (!reply.body.empty()) response.set(http::field::content_type, reply.contentType);
    if (!reply.allow.empty()) response.set(http::field::allow, reply.allow);
    response.body() = std::move(reply.body);
    response.keep_alive(keepAlive);
    response.prepare_payload();
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    // The path never holds a secret (tokens travel in a header, PINs in the
    // body); headers and bodies are never logged.
    mAccessLog->info("{} {} {} {} {}us", remote, method, path, reply.status, micros);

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
      drained += co_await stream.async_read_some(asio::buffer(sink), asio::redirect_error(asio::use_awaitable, readError));
      if (readError) break;
    }
  }
  stream.close();
  worker.connections.erase(self);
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
        if (!connection.busy) connection.stream->cancel();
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
  mAccessLog->flush();
}

void HttpServer::RunUntilSignalled() {
  asio::io_context signals;
  asio::signal_set set(signals, SIGTERM, SIGINT);
  set.async_wait([](const beast::error_code&, int) {});
  signals.run();
  LogInfo("stopping on signal");
  Stop();
}

}  // namespace brisko
