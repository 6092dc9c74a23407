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
  // Sending a message or a charge mostly waits on the operator: threads
  // enough for a slow one to keep up with a burst of logins or purchases.
  GatewayPoolSettings sms{32, 1024, 10};
  GatewayPoolSettings billing{32, 1024, 10};
  GatewayPoolSettings mobileMoney{16, 512, 10};
};

}  // namespace brisko
