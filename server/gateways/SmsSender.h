#pragma once

#include <string>

namespace brisko {

struct SmsMessage {
  std::string to;  // international form
  std::string text;
};

// Delivers a text message to a phone. Implementations never log the text:
// it carries a PIN.
class SmsSender {
 public:
  virtual ~SmsSender() = default;
  // False when the message could not be handed over.
  [[nodiscard]] virtual bool Send(const SmsMessage& message) = 0;
};

}  // namespace brisko
