/*
 * Runs the console's own HTTP server, answering API paths through ConsoleApi and other paths with
 * page files. Each request is copied and answered on a separate pool, because ConsoleApi waits for
 * the database. The helpers at the end read the listen address and choose the pages folder.
 */
#include "server/console/ConsoleEndpoint.h"

#include <charconv>
#include <filesystem>

#include "server/GameService.h"
#include "server/http/AwaitOffThread.h"

namespace brisko {

ConsoleEndpoint::ConsoleEndpoint(const std::string& host, std::uint16_t port, ServiceContext& service,
                                 const RequestMetrics& playerRequests)
    : mService(service),
      mApi(service, service.settings.console),
      mPages(ConsolePagesFolder(service.settings.console.pages)) {
  AddStaffApi(mApi);
  AddPlayerApi(mApi);
  AddDrawApi(mApi);
  AddTodayApi(mApi, playerRequests);
  AddWalletApi(mApi);
  AddBoardApi(mApi);
  // The routes and this fallback are in place before the server is made, so no request can meet a
  // half-filled table.
  mRouter.Fallback([this](const HttpRequest& request) { return Answer(request); });
  HttpServerOptions options;
  options.host = host;
  options.port = port;
  options.threads = 2;
  options.accessLog = service.settings.accessLog;
  options.maxBodyBytes = service.settings.maxBodyBytes;
  options.trustedProxies = service.settings.trustedProxies;
  mServer = std::make_unique<HttpServer>(options, mRouter);
}

asio::awaitable<HttpReply> ConsoleEndpoint::Answer(const HttpRequest& request) {
  // The lambda runs on another thread, so it owns copies of the request's texts and does not
  // depend on the wire buffers.
  ConsoleCall call{request.method,
                   std::string(request.path),
                   std::string(request.query),
                   std::string(request.body),
                   std::string(request.cookie),
                   std::string(request.origin),
                   std::string(request.host),
                   std::string(request.csrfToken),
                   std::string(request.forwardedProto),
                   std::string(request.remoteAddress)};
  const auto answer = [this, call = std::move(call)] {
    if (call.path.starts_with("/admin/api/")) return mApi.Handle(call);
    if (call.method != http::verb::get && call.method != http::verb::head) {
      return ApiErrorReply(405, "the pages are read with GET");
    }
    return mPages.Serve(call.path);
  };
  co_return co_await AwaitOffThread<HttpReply>(mPool, answer);
}

void ConsoleEndpoint::Stop() {
  // The server stops first so that it feeds no new work to the pool; join then waits for the
  // answers still running.
  mServer->Stop();
  mPool.join();
}

bool ParseConsoleAddress(const std::string& text, std::string& host, std::uint16_t& port) {
  if (text.find(':') != std::string::npos) return ParseListenAddress(text, host, port);
  unsigned value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || std::from_chars(text.data(), end, value).ptr != end || value > 65535) return false;
  host = "127.0.0.1";
  port = static_cast<std::uint16_t>(value);
  return true;
}

std::string ConsolePagesFolder(const std::string& setting) {
  // An explicit setting wins without a check that it exists; next comes the installed folder if
  // present, then the source tree's.
  if (!setting.empty()) return setting;
  if (std::filesystem::is_directory(BRISKO_INSTALLED_CONSOLE_PAGES)) return BRISKO_INSTALLED_CONSOLE_PAGES;
  return BRISKO_SOURCE_CONSOLE_PAGES;
}

}  // namespace brisko
