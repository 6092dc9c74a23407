#include "server/http/Router.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace brisko {

void Router::Exact(http::verb method, std::string path, RouteHandler handler) {
  mRoutes.push_back({method, std::move(path), false, std::move(handler)});
}

void Router::Prefix(http::verb method, std::string prefix, RouteHandler handler) {
  mRoutes.push_back({method, std::move(prefix), true, std::move(handler)});
}

HttpReply ErrorReply(unsigned status, std::string_view message) {
  HttpReply reply;
  reply.status = status;
  reply.body = nlohmann::json{{"status", status}, {"message", message}}.dump();
  return reply;
}

asio::awaitable<HttpReply> Router::Dispatch(HttpRequest request) const {
  const Route* match = nullptr;
  std::string allow;
  for (const Route& route : mRoutes) {
    std::string_view tail;
    if (route.prefix) {
      if (!request.path.starts_with(route.path)) continue;
      tail = request.path.substr(route.path.size());
      if (tail.empty() || tail.find('/') != std::string_view::npos) continue;
    } else if (request.path != route.path) {
      continue;
    }
    if (route.method == request.method) {
      match = &route;
      request.pathTail = tail;
      break;
    }
    if (!allow.empty()) allow += ", ";
    allow += std::string(http::to_string(route.method));
  }
  if (match == nullptr) {
    if (allow.empty()) co_return ErrorReply(404, "no such path");
    HttpReply reply = ErrorReply(405, "method not allowed");
    reply.allow = std::move(allow);
    co_return reply;
  }
  try {
    co_return co_await match->handler(request);
  } catch (const std::exception& e) {
    LogError("route " + match->path + " failed: " + e.what());
  }
  co_return ErrorReply(500, "internal error");
}

}  // namespace brisko
