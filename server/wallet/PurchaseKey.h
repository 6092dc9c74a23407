#pragma once

#include <string>
#include <string_view>

namespace brisko {

// The key of a paid revive: the player, the session, the timestamp the
// game sent and what was bought (a package, or a card PIN's hash). A double
// tap sends the same key again and is answered as the first was.
[[nodiscard]] std::string PurchaseKey(std::string_view userId, std::string_view sessionId, std::string_view timestamp,
                                      std::string_view means, std::string_view bought);

}  // namespace brisko
