/*
 * Decides which address a request is taken to come from. The listed proxies and the addresses
 * checked against them are brought to one canonical text, so comparing strings compares addresses.
 * The forwarded hops are read only when the peer itself is listed.
 */
#include "server/request/ClientAddress.h"

#include <boost/asio/ip/address.hpp>

namespace brisko {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The canonical text of an address, IPv4 for an IPv4-mapped IPv6 one;
// empty when it is not an address.
std::string Canonical(std::string_view text) {
  // Given an error code, make_address reports bad text through it instead of throwing; a request
  // header can hold any text, so bad input is ordinary here.
  boost::system::error_code bad;
  const auto address = boost::asio::ip::make_address(std::string(text), bad);
  if (bad) return {};
  // A dual-stack socket reports an IPv4 peer in the mapped form, which would otherwise not match a
  // proxy listed in plain IPv4.
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string();
  }
  return address.to_string();
}

}  // namespace

TrustedProxies::TrustedProxies(const std::vector<std::string>& addresses) {
  for (const std::string& address : addresses) {
    std::string canonical = Canonical(address);
    if (!canonical.empty()) mAddresses.push_back(std::move(canonical));
  }
}

bool TrustedProxies::Contains(std::string_view address) const {
  if (mAddresses.empty()) return false;
  const std::string canonical = Canonical(Trim(address));
  if (canonical.empty()) return false;
  for (const std::string& trusted : mAddresses) {
    if (trusted == canonical) return true;
  }
  return false;
}

std::string ClientAddress(const WireRequest& request, std::string_view peer, const TrustedProxies& proxies) {
  if (!proxies.Contains(peer)) return std::string(peer);
  // Several X-Forwarded-For fields are one list, in order.
  std::vector<std::string_view> hops;
  const auto fields = request.equal_range("X-Forwarded-For");
  for (auto field = fields.first; field != fields.second; ++field) {
    std::string_view list(field->value().data(), field->value().size());
    for (;;) {
      const std::size_t comma = list.find(',');
      // Without a comma left, substr takes the rest of the list. Empty hops are dropped, so "A, ,
      // B" gives A and B.
      const std::string_view hop = Trim(list.substr(0, comma));
      if (!hop.empty()) hops.push_back(hop);
      if (comma == std::string_view::npos) break;
      list.remove_prefix(comma + 1);
    }
  }
  for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
    // With hops A, B, P and only P listed, P is passed over and B is returned. A hop that is not
    // an address matches no proxy, so it is returned as it was sent.
    if (!proxies.Contains(*hop)) return std::string(*hop);
  }
  // A listed peer that sent no hops is itself the answer.
  return hops.empty() ? std::string(peer) : std::string(hops.front());
}

}  // namespace brisko
