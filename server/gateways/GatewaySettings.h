#pragma once

namespace brisko {

// How one operator system is called: its own threads, a bound on the calls
// waiting for them, and how long a caller waits for an answer.
struct GatewayPoolSettings {
  int threads = 8;
  int queue = 256;
  int timeoutSeconds = 10;
};

// [service.gateways.directory], .sms, .billing and .mobile_money.
struct GatewaySettings {
  GatewayPoolSettings directory{16, 512, 5};
  GatewayPoolSettings sms{8, 256, 10};
  GatewayPoolSettings billing{16, 512, 10};
  GatewayPoolSettings mobileMoney{8, 256, 10};
};

}  // namespace brisko
