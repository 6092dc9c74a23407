#pragma once

#include <filesystem>
#include <mutex>

#include "server/gateways/SmsSender.h"

namespace brisko {

// The development sender: appends each message as one JSON line
// {"to": ..., "text": ...} to an outbox file that only its owner may read.
class OutboxSmsSender final : public SmsSender {
 public:
  explicit OutboxSmsSender(std::filesystem::path outbox) : mOutbox(std::move(outbox)) {}
  [[nodiscard]] bool Send(const SmsMessage& message) override;

 private:
  std::filesystem::path mOutbox;
  std::mutex mMutex;
};

}  // namespace brisko
