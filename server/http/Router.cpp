/*
 * Keeps the routes and hands each request to the handler that fits its path and method.
 * Registering a route also adds it to the request metrics, and the index from there ends up in the
 * reply. Dispatch tries exact paths, then prefixes, then the fallback, and answers 404, 405 or 500
 * itself. Registration must be over before requests arrive, since the lists are read without a
 * lock.
 */
#include "server/http/Router.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "server/storage/SqlTypes.h"

namespace brisko {

void Router::Exact(http::verb method, std::string path, RouteHandler handler) {
  const int index = mRequests.AddRoute(std::string(http::to_string(method)), path);
  mExact.push_back({method, std::move(path), 0, std::move(handler), index});
}

void Router::Prefix(http::verb method, std::string prefix, RouteHandler handler, int segments) {
  // The pattern names the segments, never their values (a mobile number).
  std::string pattern = prefix;
  // With two segments, "/a/" becomes "/a/{}/{}".
  for (int i = 0; i < segments; ++i) pattern += i == 0 ? "{}" : "/{}";
  const int index = mRequests.AddRoute(std::string(http::to_string(method)), std::move(pattern));
  mPrefixes.push_back({method, std::move(prefix), segments, std::move(handler), index});
}

void Router::Fallback(RouteHandler handler) {
  mFallbackIndex = mRequests.AddRoute("ANY", "*");
  mFallback = std::move(handler);
}

// The segment count -1 makes Takes accept whatever follows the prefix, even nothing or further
// slashes.
void Router::Folder(http::verb method, std::string prefix, RouteHandler handler) {
  const int index = mRequests.AddRoute(std::string(http::to_string(method)), prefix + "{file}");
  mPrefixes.push_back({method, std::move(prefix), -1, std::move(handler), index});
}

HttpReply ErrorReply(unsigned status, std::string_view message) {
  HttpReply reply;
  reply.status = status;
  reply.body = nlohmann::json{{"status", status}, {"message", message}}.dump();
  return reply;
}

// A count of 0 compares the whole path, a negative one accepts any tail, and a positive one wants
// exactly that many non-empty segments. With "/a/" and 2, "/a/x/y" fits, while "/a/x/" and "/a//y"
// don't.
bool Router::Takes(const Route& route, std::string_view path, std::string_view& tail) {
  if (route.segments == 0) {
    tail = {};
    return path == route.path;
  }
  if (!path.starts_with(route.path)) return false;
  tail = path.substr(route.path.size());
  if (route.segments < 0) return true;
  int segments = 0;
  std::string_view rest = tail;
  for (;;) {
    const std::size_t slash = rest.find('/');
    if (rest.substr(0, slash).empty()) return false;
    ++segments;
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return segments == route.segments;
}

// The request is taken by value: the tail is written into this copy, which lives in the coroutine
// while the handler is suspended.
asio::awaitable<HttpReply> Router::Dispatch(HttpRequest request) const {
  const Route* match = nullptr;
  std::vector<http::verb> allowed;
  for (const auto* routes : {&mExact, &mPrefixes}) {
    for (const Route& route : *routes) {
      std::string_view tail;
      if (!Takes(route, request.path, tail)) continue;
      if (route.method == request.method) {
        match = &route;
        request.pathTail = tail;
        break;
      }
      // The path fits but the method doesn't, so the search goes on: a later route, even a prefix
      // one, may still take it. The methods gathered matter only for a 405.
      if (std::find(allowed.begin(), allowed.end(), route.method) == allowed.end()) allowed.push_back(route.method);
    }
    if (match != nullptr) break;
  }
  // Declared out here because match may point to it until the handler has finished.
  Route fallback;
  if (match == nullptr && mFallback) {
    fallback = {request.method, "*", 0, mFallback, mFallbackIndex};
    match = &fallback;
  }
  if (match == nullptr) {
    if (allowed.empty()) co_return ErrorReply(404, "no such path");
    HttpReply reply = ErrorReply(405, "method not allowed");
    for (http::verb method : allowed) {
      if (!reply.allow.empty()) reply.allow += ", ";
      reply.allow += std::string(http::to_string(method));
    }
    co_return reply;
  }
  try {
    HttpReply reply = co_await match->handler(request);
    reply.route = match->metricsIndex;
    co_return reply;
  } catch (const SqlError& e) {
    // An unreachable database is logged once an outage, by its gate, not
    // once a request.
    if (!e.connectionLost()) LogError("route " + match->path + " failed: " + e.what());
  } catch (const std::exception& e) {
    LogError("route " + match->path + " failed: " + e.what());
  }
  // Both catch branches end here, so the client gets a plain 500 and the exception's text stays
  // out of the reply.
  HttpReply failed = ErrorReply(500, "internal error");
  failed.route = match->metricsIndex;
  co_return failed;
}

}  // namespace brisko
