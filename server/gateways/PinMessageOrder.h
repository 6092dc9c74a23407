#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/gateways/SmsSender.h"

namespace brisko {

// Keeps a number's PIN messages in the order their PINs were made, so the
// newest message a player gets holds the PIN that counts. The sends of one
// number go out one at a time, and a message whose PIN was replaced before
// it went out is not sent at all (the newer one follows it). Kept in this
// process: logins of one number on two nodes at once are not ordered.
class PinMessageOrder {
 public:
  // The place of a PIN just stored. Called on the writer, where one
  // number's logins commit in order.
  [[nodiscard]] std::uint64_t Made(const std::string& number);
  // On a gateway thread: sends the message unless a newer PIN was made
  // (then true, as sent); false when the gateway did not take it.
  [[nodiscard]] bool Send(SmsSender& sender, const std::string& number, std::uint64_t place, const SmsMessage& message);

 private:
  struct Number {
    std::uint64_t newest = 0;
    std::chrono::steady_clock::time_point madeAt;
    std::mutex sending;
  };

  std::mutex mMutex;
  std::uint64_t mLastPlace = 0;
  std::chrono::steady_clock::time_point mLastSweep;
  // Numbers with a PIN made in the last hour: far longer than any message
  // waits for its gateway.
  std::unordered_map<std::string, std::shared_ptr<Number>> mNumbers;
};

}  // namespace brisko
