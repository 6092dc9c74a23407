#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "server/http/Asio.h"

namespace brisko {

// What a route sees of a request. The views live as long as the request.
struct HttpRequest {
  http::verb method = http::verb::get;
  std::string_view path;   // without the query
  std::string_view query;  // after "?", or empty
  std::string_view pathTail;  // the segment after a prefix route's prefix
  std::string_view authorization;  // empty when absent or sent twice
  std::string_view contentType;
  std::string_view body;
  std::string_view remoteAddress;
};

struct HttpReply {
  unsigned status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::string allow;  // the Allow header of a 405
};

using RouteHandler = std::function<asio::awaitable<HttpReply>(const HttpRequest&)>;

}  // namespace brisko
