/*
 * Serves the browser build under /play/ when a folder is configured, and redirects /play there.
 * Without a folder neither route is added.
 */
#include <memory>
#include <string>

#include "server/http/AwaitOffThread.h"
#include "server/http/StaticFolder.h"
#include "server/routes/Routes.h"

namespace brisko {

void AddWebRoutes(Router& router, ServiceContext& context) {
  if (context.settings.webFolder.empty()) return;
  // Shared with the handler, which keeps the folder alive after this function returns.
  auto folder = std::make_shared<const StaticFolder>(context.settings.webFolder);
  // The page's relative links need the trailing "/".
  router.Exact(http::verb::get, "/play", [](const HttpRequest&) -> asio::awaitable<HttpReply> {
    HttpReply moved;
    moved.status = 301;
    moved.headers.emplace_back("Location", "/play/");
    co_return moved;
  });
  // The path tail and headers are copied into strings because the read runs on another thread and
  // must not depend on views into the request.
  router.Folder(http::verb::get, "/play/", [&context, folder](const HttpRequest& request) -> asio::awaitable<HttpReply> {
    // Files are read off the server threads, as database reads are.
    const auto read = [folder, relative = std::string(request.pathTail), encoding = std::string(request.acceptEncoding),
                       tag = std::string(request.ifNoneMatch)] { return folder->Serve(relative, encoding, tag); };
    co_return co_await AwaitOffThread<HttpReply>(context.readPool, read);
  });
}

}  // namespace brisko
