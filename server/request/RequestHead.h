#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include <boost/beast/core/error.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "server/request/HttpRequest.h"

namespace brisko {

// Reading a request off the wire: what Beast's parser made of it, as the
// routes see it. Kept apart from the server's coroutines so that it builds
// (and is fuzzed) with any compiler.

using WireRequest = boost::beast::http::request<boost::beast::http::string_body>;

struct RequestLimits {
  std::size_t maxHeaderBytes = 8 * 1024;
  std::size_t maxBodyBytes = 16 * 1024;
};

// The status a request that failed to read is answered with (413, 431,
// 400); nothing when there is nobody to answer (closed, reset, timed out).
[[nodiscard]] std::optional<unsigned> StatusOfReadError(const boost::beast::error_code& error);

// The route's view of a request read whole; it points into `request`.
[[nodiscard]] HttpRequest ViewOf(const WireRequest& request, std::string_view remoteAddress);

// Whether a Content-Type names a URL-encoded form: the media type compared
// without regard to case, parameters after ";" ignored.
[[nodiscard]] bool IsFormContentType(std::string_view contentType);

// Parses one request from `bytes` as the server would: 0 and the request
// when it is whole and well-formed, else the status of its refusal (or 0
// with nothing, for a request cut short).
struct ParsedRequest {
  unsigned refusal = 0;
  std::optional<WireRequest> request;
};
[[nodiscard]] ParsedRequest ParseRequest(std::string_view bytes, const RequestLimits& limits);

}  // namespace brisko
