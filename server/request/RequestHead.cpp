/*
 * Turns request bytes into a message, and a message into the view that routes work with.
 * ParseRequest feeds bytes held in memory to a parser under the given limits and returns a
 * request, a refusal status, or neither when the bytes end too early. ViewOf copies no text: its
 * views point into the request and the address it was given, so both must outlive the view.
 */
#include "server/request/RequestHead.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>

#include "protocol/Headers.h"

namespace brisko {
namespace {

namespace http = boost::beast::http;

std::string_view ToStd(boost::beast::string_view text) { return {text.data(), text.size()}; }

// ASCII letters only, whatever the locale, which std::tolower would depend on.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

// The status to refuse a request with, or nothing for an error not listed here, such as a
// connection that ended.
std::optional<unsigned> StatusOfReadError(const boost::beast::error_code& error) {
  if (error == http::error::body_limit) return 413;
  if (error == http::error::header_limit) return 431;
  if (error == http::error::bad_target || error == http::error::bad_method || error == http::error::bad_version ||
      error == http::error::bad_field || error == http::error::bad_value || error == http::error::bad_content_length ||
      error == http::error::bad_line_ending || error == http::error::bad_chunk ||
      error == http::error::bad_chunk_extension || error == http::error::bad_transfer_encoding ||
      error == http::error::bad_obs_fold) {
    return 400;
  }
  return std::nullopt;
}

HttpRequest ViewOf(const WireRequest& request, std::string_view remoteAddress) {
  HttpRequest view;
  view.method = request.method();
  const std::string_view target = ToStd(request.target());
  const std::size_t question = target.find('?');
  view.path = target.substr(0, question);
  // For "/a?b=1" the path is "/a" and the query "b=1". The check for npos is needed: npos + 1
  // wraps to 0, and the whole target would become the query.
  view.query = question == std::string_view::npos ? std::string_view{} : target.substr(question + 1);
  // Looking up a repeated field gives its first value, so the count comes first: a request with
  // two credentials is treated as having none, rather than the one that happens to lead. The
  // cookie below follows the same rule.
  if (request.count(http::field::authorization) == 1) view.authorization = ToStd(request[http::field::authorization]);
  view.contentType = ToStd(request[http::field::content_type]);
  view.body = request.body();
  view.remoteAddress = remoteAddress;
  if (request.count(http::field::cookie) == 1) view.cookie = ToStd(request[http::field::cookie]);
  view.origin = ToStd(request[http::field::origin]);
  view.host = ToStd(request[http::field::host]);
  view.csrfToken = ToStd(request["X-CSRF-Token"]);
  view.forwardedProto = ToStd(request["X-Forwarded-Proto"]);
  view.acceptEncoding = ToStd(request[http::field::accept_encoding]);
  view.ifNoneMatch = ToStd(request[http::field::if_none_match]);
  return view;
}

bool IsFormContentType(std::string_view contentType) {
  // Parameters are cut off and case is ignored: "Text/Plain ; charset=utf-8" is compared as
  // "Text/Plain". Without a ";" the whole value is compared.
  return EqualIgnoringCase(Trim(contentType.substr(0, contentType.find(';'))), headers::kFormContentType);
}

ParsedRequest ParseRequest(std::string_view bytes, const RequestLimits& limits) {
  http::request_parser<http::string_body> parser;
  parser.header_limit(static_cast<std::uint32_t>(limits.maxHeaderBytes));
  parser.body_limit(limits.maxBodyBytes);
  // Lets one put go on from the header into the body instead of returning between them.
  parser.eager(true);
  ParsedRequest parsed;
  boost::beast::error_code error;
  while (!bytes.empty() && !parser.is_done()) {
    const std::size_t used = parser.put(boost::asio::buffer(bytes.data(), bytes.size()), error);
    // The bytes so far are well formed but the message is not whole, so the result carries neither
    // a request nor a refusal.
    if (error == http::error::need_more) break;
    if (error) {
      // A parser error without a status of its own still refuses the request, as 400.
      parsed.refusal = StatusOfReadError(error).value_or(400);
      return parsed;
    }
    // With nothing consumed and no error, another round would see the same bytes and the loop
    // would not end.
    if (used == 0) break;
    bytes.remove_prefix(used);
  }
  // Bytes after the end of the first message are left unread.
  if (parser.is_done()) parsed.request = parser.release();
  return parsed;
}

}  // namespace brisko
