#pragma once

#include <string_view>

namespace brisko::headers {

// Every POST (and the version check) carries this content type.
inline constexpr std::string_view kContentType = "Content-Type";
inline constexpr std::string_view kFormContentType = "application/x-www-form-urlencoded";
// The access token is the whole header value, with no scheme word.
inline constexpr std::string_view kAuthorization = "Authorization";

}  // namespace brisko::headers
