#pragma once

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
  // On a gateway thread: sends the message unless a newer PIN was made;
  // false when the gateway did not take it.
  [[nodiscard]] bool Send(SmsSender& sender, const std::string& number, std::uint64_t place, const SmsMessage& message);
  // The message of a place will not be sent (its gateway was too busy).
  void Dropped(const std::string& number);

 private:
  struct Number {
    std::uint64_t newest = 0;
    int pending = 0;
    std::mutex sending;
  };
  void Done(const std::string& number);

  std::mutex mMutex;
  std::uint64_t mLastPlace = 0;
  // Only numbers with a message still to send.
  std::unordered_map<std::string, std::shared_ptr<Number>> mNumbers;
};

}  // namespace brisko
