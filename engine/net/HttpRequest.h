#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brisko {

struct HttpHeader {
  std::string name;
  std::string value;
};

// One field of a URL-encoded form; the client escapes both parts.
struct HttpFormField {
  std::string name;
  std::string value;
};

// A request to send with HttpClient. A POST carries its form as an
// "application/x-www-form-urlencoded" body, fields in order; an empty form
// is an empty body.
struct HttpRequest {
  enum class Method { kGet, kPost };

  Method method = Method::kGet;
  std::string url;
  std::vector<HttpHeader> headers;
  std::vector<HttpFormField> form;

  [[nodiscard]] static HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
  }
  [[nodiscard]] static HttpRequest Post(std::string url, std::vector<HttpFormField> form = {}) {
    HttpRequest request;
    request.method = Method::kPost;
    request.url = std::move(url);
    request.form = std::move(form);
    return request;
  }
};

}  // namespace brisko
