/*
 * Builds the requests for the game service: both kinds join base and path and then take the token
 * header, while the form content type is added here for a POST only.
 */
#include "game/common/client/ServiceRequest.h"

#include <string>

#include "protocol/Headers.h"

namespace brisko {

namespace {

// Joins the two as they are: a base ending in "/" before a path starting with "/" would give "//".
std::string Address(std::string_view base, std::string_view path) {
  std::string url(base);
  url += path;
  return url;
}

void AddToken(HttpRequest& request, std::string_view token) {
  if (!token.empty()) request.headers.push_back({std::string(headers::kAuthorization), std::string(token)});
}

}  // namespace

HttpRequest ServicePost(std::string_view base, std::string_view path, const Form& form, std::string_view token) {
  std::vector<HttpFormField> fields;
  fields.reserve(form.size());
  // Copied one by one in the form's order, which the request keeps.
  for (const FormField& field : form) fields.push_back({field.name, field.value});
  HttpRequest request = HttpRequest::Post(Address(base, path), std::move(fields));
  AddFormContentType(request);
  AddToken(request, token);
  return request;
}

HttpRequest ServiceGet(std::string_view base, std::string_view path, std::string_view token) {
  HttpRequest request = HttpRequest::Get(Address(base, path));
  AddToken(request, token);
  return request;
}

void AddFormContentType(HttpRequest& request) {
  request.headers.push_back({std::string(headers::kContentType), std::string(headers::kFormContentType)});
}

}  // namespace brisko
