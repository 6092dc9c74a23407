#pragma once

#include "server/gateways/SubscriberDirectory.h"
#include "server/storage/Repository.h"

namespace brisko {

// The built-in directory: the service's own `subscribers` table, kept with
// `brisko-service admin subscriber add`.
class DatabaseSubscriberDirectory final : public SubscriberDirectory {
 public:
  explicit DatabaseSubscriberDirectory(Repository& repository) : mRepository(repository) {}
  [[nodiscard]] std::optional<Subscriber> Find(const std::string& mobile) override {
    return mRepository.FindSubscriber(mobile);
  }

 private:
  Repository& mRepository;
};

}  // namespace brisko
