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
  // What the operator's console reads: its session cookie, where a change
  // came from, its CSRF token, and whether a proxy took it over TLS.
  std::string_view cookie;
  std::string_view origin;
  std::string_view host;
  std::string_view csrfToken;       // X-CSRF-Token
  std::string_view forwardedProto;  // X-Forwarded-Proto
  std::string_view acceptEncoding;  // for the static files' compressed copies
  std::string_view ifNoneMatch;     // a cached copy's ETag
};

}  // namespace brisko
