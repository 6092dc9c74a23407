/*
 * Gives PINs rising places and drops a message whose place is no longer its number's newest. One
 * mutex guards the map briefly, while a mutex per number is held throughout a send.
 */
#include "server/gateways/PinMessageOrder.h"

namespace brisko {
namespace {

constexpr std::chrono::hours kRemembered{1};

}  // namespace

std::uint64_t PinMessageOrder::Made(const std::string& number) {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard lock(mMutex);
  if (now - mLastSweep > std::chrono::minutes(1)) {
    for (auto it = mNumbers.begin(); it != mNumbers.end();) {
      it = now - it->second->madeAt > kRemembered ? mNumbers.erase(it) : std::next(it);
    }
    mLastSweep = now;
  }
  auto& entry = mNumbers[number];
  if (!entry) entry = std::make_shared<Number>();
  entry->newest = ++mLastPlace;
  entry->madeAt = now;
  return entry->newest;
}

bool PinMessageOrder::Send(SmsSender& sender, const std::string& number, std::uint64_t place, const SmsMessage& message) {
  // The shared pointer keeps the entry and its mutex alive if a sweep erases it meanwhile.
  std::shared_ptr<Number> entry;
  {
    std::lock_guard lock(mMutex);
    const auto found = mNumbers.find(number);
    if (found != mNumbers.end()) entry = found->second;
  }
  if (!entry) return sender.Send(message);  // forgotten long ago: nothing newer to wait for
  std::lock_guard sending(entry->sending);
  bool stale = false;
  {
    std::lock_guard lock(mMutex);
    // Checked only after waiting for our turn: place 5 is skipped if 6 was made during the wait.
    stale = place < entry->newest;
  }
  return stale || sender.Send(message);
}

}  // namespace brisko
