#include "server/metrics/MetricsEndpoint.h"

#include "server/http/AwaitOffThread.h"

namespace brisko {

MetricsEndpoint::MetricsEndpoint(const std::string& host, std::uint16_t port, const std::string& accessLog,
                                 asio::thread_pool& pool, Writer write) {
  mRouter.Exact(http::verb::get, "/metrics", [&pool, write = std::move(write)](const HttpRequest&) {
    return [](asio::thread_pool& pool, const Writer& write) -> asio::awaitable<HttpReply> {
      const auto page = [&write] {
        MetricsText text;
        write(text);
        return text.Text();
      };
      HttpReply reply;
      reply.body = co_await AwaitOffThread<std::string>(pool, page);
      reply.contentType = "text/plain; version=0.0.4; charset=utf-8";
      co_return reply;
    }(pool, write);
  });
  HttpServerOptions options;
  options.host = host;
  options.port = port;
  options.threads = 1;
  options.accessLog = accessLog;
  mServer = std::make_unique<HttpServer>(options, mRouter);
}

}  // namespace brisko
