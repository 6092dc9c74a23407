#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/http/Asio.h"
#include "server/request/HttpRequest.h"

namespace brisko {

struct HttpReply {
  unsigned status = 200;
  std::string body;
  std::string contentType = "application/json";
  std::string allow;  // the Allow header of a 405
  int route = -1;     // the route that answered, for its metrics; -1 none
  // More header fields (Set-Cookie, caching, encoding ...), sent as they are.
  std::vector<std::pair<std::string, std::string>> headers;
};

using RouteHandler = std::function<asio::awaitable<HttpReply>(const HttpRequest&)>;

}  // namespace brisko
