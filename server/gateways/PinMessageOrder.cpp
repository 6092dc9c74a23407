#include "server/gateways/PinMessageOrder.h"

namespace brisko {

std::uint64_t PinMessageOrder::Made(const std::string& number) {
  std::lock_guard lock(mMutex);
  auto& entry = mNumbers[number];
  if (!entry) entry = std::make_shared<Number>();
  entry->newest = ++mLastPlace;
  ++entry->pending;
  return entry->newest;
}

bool PinMessageOrder::Send(SmsSender& sender, const std::string& number, std::uint64_t place, const SmsMessage& message) {
  std::shared_ptr<Number> entry;
  {
    std::lock_guard lock(mMutex);
    const auto found = mNumbers.find(number);
    if (found != mNumbers.end()) entry = found->second;
  }
  if (!entry) return sender.Send(message);  // not placed: nothing to keep it behind
  bool sent = true;
  {
    std::lock_guard sending(entry->sending);
    bool stale = false;
    {
      std::lock_guard lock(mMutex);
      stale = place < entry->newest;
    }
    if (!stale) sent = sender.Send(message);
  }
  Done(number);
  return sent;
}

void PinMessageOrder::Dropped(const std::string& number) { Done(number); }

void PinMessageOrder::Done(const std::string& number) {
  std::lock_guard lock(mMutex);
  const auto found = mNumbers.find(number);
  if (found != mNumbers.end() && --found->second->pending <= 0) mNumbers.erase(found);
}

}  // namespace brisko
