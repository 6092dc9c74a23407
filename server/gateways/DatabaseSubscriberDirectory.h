#pragma once

#include "server/gateways/SubscriberDirectory.h"
#include "server/storage/AccountStore.h"

namespace brisko {

// The built-in directory: the service's own `subscribers` table, kept with
// `brisko-service admin subscriber add`.
class DatabaseSubscriberDirectory final : public SubscriberDirectory {
 public:
  explicit DatabaseSubscriberDirectory(AccountStore& accounts) : mAccounts(accounts) {}
  [[nodiscard]] std::optional<Subscriber> Find(const std::string& mobile) override {
    return mAccounts.FindSubscriber(mobile);
  }

 private:
  AccountStore& mAccounts;
};

}  // namespace brisko
