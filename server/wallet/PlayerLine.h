#pragma once

#include <optional>
#include <string>

#include "server/gateways/SubscriberDirectory.h"
#include "server/storage/AccountStore.h"

namespace brisko {

// A player's line: the number, and what the operator's directory says of
// it (nothing for a line it does not know). Reads the database and asks
// the directory, which may be remote: call it on the directory's pool.
struct PlayerLine {
  std::string mobile;
  std::optional<Subscriber> subscriber;

  [[nodiscard]] bool Prepaid() const { return subscriber && !subscriber->postpaid; }
};

[[nodiscard]] inline PlayerLine LineOfPlayer(AccountStore& accounts, SubscriberDirectory& directory,
                                             const std::string& userId) {
  PlayerLine line{accounts.MobileOf(userId).value_or("")};
  if (!line.mobile.empty()) line.subscriber = directory.Find(line.mobile);
  return line;
}

}  // namespace brisko
