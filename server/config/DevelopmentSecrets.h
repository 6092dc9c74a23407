#pragma once

#include <string_view>

namespace brisko {

// Whether a key is one the repository's settings file publishes for
// development (they all start "dev-only-"): production refuses them.
[[nodiscard]] inline bool IsDevelopmentSecret(std::string_view value) { return value.starts_with("dev-only-"); }

}  // namespace brisko
