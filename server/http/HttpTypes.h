/*
 * The reply a route handler gives and the form a handler takes: a coroutine, so it can wait
 * without blocking its thread.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/http/Asio.h"
#include "server/request/HttpRequest.h"

namespace brisko {

struct HttpReply {
  unsigned status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::string allow;  // the Allow header of a 405
};

using RouteHandler = std::function<asio::awaitable<HttpReply>(const HttpRequest&)>;

}  // namespace brisko
