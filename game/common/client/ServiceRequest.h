#pragma once

#include <string_view>

#include "engine/net/HttpRequest.h"
#include "protocol/FormEncoding.h"

namespace brisko {

// Requests to the game service as every call builds them. The address is
// the base address (no trailing "/") followed directly by the path. A POST
// carries its form URL-encoded, fields in the order given, with the form
// content type. A call made for the player carries the access token as the
// whole "Authorization" value, with no scheme word; an empty token (nobody
// logged in) sends no header, which the service refuses as it would a
// wrong one.
inline constexpr std::string_view kNoToken{};

[[nodiscard]] HttpRequest ServicePost(std::string_view base, std::string_view path, const Form& form,
                                      std::string_view token);
[[nodiscard]] HttpRequest ServiceGet(std::string_view base, std::string_view path, std::string_view token);

// The version check is a GET that still names the form content type.
void AddFormContentType(HttpRequest& request);

}  // namespace brisko
