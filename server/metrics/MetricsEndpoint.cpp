/*
 * Serves one page from an HTTP server of its own: the route starts a coroutine that runs the
 * writer on the given pool and answers with the text it built.
 */
#include "server/metrics/MetricsEndpoint.h"

#include "server/http/AwaitOffThread.h"

namespace brisko {
namespace {

asio::awaitable<HttpReply> ServePage(asio::thread_pool& pool, const MetricsEndpoint::Writer& write) {
  const auto page = [&write] {
    MetricsText text;
    write(text);
    return text.Text();
  };
  HttpReply reply;
  reply.body = co_await AwaitOffThread<std::string>(pool, page);
  reply.contentType = "text/plain; version=0.0.4; charset=utf-8";
  co_return reply;
}

}  // namespace

MetricsEndpoint::MetricsEndpoint(const std::string& host, std::uint16_t port, const std::string& accessLog,
                                 asio::thread_pool& pool, Writer write)
    : mWrite(std::move(write)) {
  // The handler keeps `this` and a reference to the pool, so both must outlive the server's last
  // request.
  mRouter.Exact(http::verb::get, "/metrics", [this, &pool](const HttpRequest&) { return ServePage(pool, mWrite); });
  HttpServerOptions options;
  options.host = host;
  options.port = port;
  options.threads = 1;
  options.accessLog = accessLog;
  mServer = std::make_unique<HttpServer>(options, mRouter);
}

}  // namespace brisko
