#include <gtest/gtest.h>

#include "server/request/ClientAddress.h"

namespace brisko::testing {
namespace {

WireRequest WithForwardedFor(std::initializer_list<const char*> fields) {
  WireRequest request;
  for (const char* value : fields) request.insert("X-Forwarded-For", value);
  return request;
}

TEST(ClientAddress, OnlyATrustedPeerNamesTheClientAsTheRightMostUntrustedHop) {
  const TrustedProxies proxies({"10.0.0.5", "10.0.0.6"});
  struct Case {
    const char* peer;
    std::initializer_list<const char*> forwardedFor;
    const char* client;
  };
  const Case cases[] = {
      {"203.0.113.9", {"198.51.100.1"}, "203.0.113.9"},         // an untrusted peer's header is the client's own
      {"10.0.0.5", {}, "10.0.0.5"},                             // a proxy that names nobody
      {"10.0.0.5", {"198.51.100.1"}, "198.51.100.1"},           // one proxy
      {"10.0.0.5", {"6.6.6.6, 198.51.100.1"}, "198.51.100.1"},  // a client-written hop is passed over
      {"10.0.0.5", {"6.6.6.6, 198.51.100.1, 10.0.0.6"}, "198.51.100.1"},  // two proxies
      {"10.0.0.5", {"6.6.6.6", "198.51.100.1"}, "198.51.100.1"},          // two fields are one list
      {"10.0.0.5", {" 198.51.100.1 ,, 10.0.0.6"}, "198.51.100.1"},        // blanks and empty hops
      {"10.0.0.5", {"10.0.0.6, 10.0.0.5"}, "10.0.0.6"},                   // all trusted: the left-most
      {"::ffff:10.0.0.5", {"198.51.100.1"}, "198.51.100.1"},              // a mapped address is the same proxy
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientAddress(WithForwardedFor(c.forwardedFor), c.peer, proxies), c.client) << c.peer;
  }
  EXPECT_EQ(ClientAddress(WithForwardedFor({"198.51.100.1"}), "10.0.0.5", TrustedProxies{}), "10.0.0.5")
      << "no proxy is trusted unless configured";
}

}  // namespace
}  // namespace brisko::testing
