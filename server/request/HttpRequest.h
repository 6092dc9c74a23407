#pragma once

#include <string_view>

#include <boost/beast/http/verb.hpp>

namespace brisko {

// What a route sees of a request. The views live as long as the request.
struct HttpRequest {
  boost::beast::http::verb method = boost::beast::http::verb::get;
  std::string_view path;           // without the query
  std::string_view query;          // after "?", or empty
  std::string_view pathTail;       // the segment after a prefix route's prefix
  std::string_view authorization;  // empty when absent or sent twice
  std::string_view contentType;
  std::string_view body;
  std::string_view remoteAddress;
  std::string_view acceptEncoding;  // for the static files' compressed copies
  std::string_view ifNoneMatch;     // a cached copy's ETag
};

}  // namespace brisko
