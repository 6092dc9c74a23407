#pragma once

#include <optional>
#include <string>

#include "server/storage/Records.h"

namespace brisko {

// The operator's directory of lines: is a number ours, prepaid or
// postpaid, a corporate line?
class SubscriberDirectory {
 public:
  virtual ~SubscriberDirectory() = default;
  [[nodiscard]] virtual std::optional<Subscriber> Find(const std::string& mobile) = 0;
};

}  // namespace brisko
