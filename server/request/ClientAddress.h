#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/request/RequestHead.h"

namespace brisko {

// The proxies (a load balancer, say) whose X-Forwarded-For the service
// believes: exact addresses, compared as addresses ("::ffff:10.0.0.5" is
// 10.0.0.5).
class TrustedProxies {
 public:
  TrustedProxies() = default;
  // Entries that are not addresses are left out (the settings refuse them).
  explicit TrustedProxies(const std::vector<std::string>& addresses);
  [[nodiscard]] bool Contains(std::string_view address) const;
  [[nodiscard]] bool Empty() const { return mAddresses.empty(); }

 private:
  std::vector<std::string> mAddresses;  // in canonical text form
};

// Who sent a request: the peer, unless the peer is a trusted proxy; then
// the right-most X-Forwarded-For hop that is not one (each proxy appends
// the address it was reached from, so what stands left of that is the
// client's to write and is not believed). All hops trusted: the left-most.
[[nodiscard]] std::string ClientAddress(const WireRequest& request, std::string_view peer,
                                        const TrustedProxies& proxies);

}  // namespace brisko
