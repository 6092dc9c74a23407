#pragma once

#include <string>

#include "server/gateways/SmsSender.h"

namespace brisko {

// Posts each message as JSON {"to": ..., "text": ...} to the operator's SMS
// gateway; any 2xx answer means it was accepted.
class HttpSmsSender final : public SmsSender {
 public:
  explicit HttpSmsSender(std::string gatewayUrl);
  [[nodiscard]] bool Send(const SmsMessage& message) override;

 private:
  std::string mGatewayUrl;
};

}  // namespace brisko
