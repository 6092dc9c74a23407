#pragma once

#include <cstdint>
#include <string>

#include "server/storage/Connection.h"

namespace brisko {

// One data-bundle gift: for a completed daily challenge, or the reward of
// a play session's spin wheel.
struct DataGrant {
  enum class Source { Challenge, Reward };
  Source source = Source::Challenge;
  std::string challengeId;  // a challenge's gift
  std::string playSession;  // a reward
  std::string userId;
  std::string mobile;  // nine digits
  std::int64_t megabytes = 0;
  std::string rewardType;
  std::int64_t grantedAt = 0;  // microseconds
};

// Where the operator's data bundles are granted. `Grant` runs inside the
// write transaction that records what earned the gift (a completion, a
// redeemed reward) and takes it from its stock (the challenge's gifts, the
// day's reward budget), on that transaction's connection: if it throws,
// none of them is kept, and a grant is never given twice nor lost.
//
// It runs on the writer, inside a group commit shared with other players'
// writes, and a failed batch is rerun job by job, so it may run more than
// once for a grant that commits once. An integration that provisions
// through a remote call therefore records the grant here and makes the call
// after the commit, from what was recorded.
class DataBundleGateway {
 public:
  virtual ~DataBundleGateway() = default;
  virtual void Grant(Connection& transaction, const DataGrant& grant) = 0;
};

}  // namespace brisko
