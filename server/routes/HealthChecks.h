#pragma once

#include <functional>
#include <string>
#include <vector>

namespace brisko {

// The parts of the service the health reply reports, each by name. A part
// the node needs (the database) is "ok" or "down", and any down makes the
// whole reply 503, so a load balancer takes the node out while the game's
// version fields stay as they were. An operator system every node shares
// (a gateway) is "ok" or "degraded" and never takes the node out: the
// other nodes have the same gateway. A check may block (it runs off the
// server threads).
class HealthChecks {
 public:
  using Check = std::function<bool()>;
  struct Part {
    std::string name;
    bool up = false;
    bool needed = true;  // down makes the node unhealthy

    [[nodiscard]] const char* State() const { return up ? "ok" : needed ? "down" : "degraded"; }
  };

  void Add(std::string name, Check check) { mChecks.push_back({std::move(name), std::move(check), true}); }
  void AddShared(std::string name, Check check) { mChecks.push_back({std::move(name), std::move(check), false}); }
  // Runs every check; a check that throws counts as down.
  [[nodiscard]] std::vector<Part> Run() const;

 private:
  struct Entry {
    std::string name;
    Check check;
    bool needed;
  };
  std::vector<Entry> mChecks;
};

struct ServiceContext;
// The service's own checks: the database (needed) and each gateway (shared).
[[nodiscard]] HealthChecks ServiceHealthChecks(ServiceContext& context);

}  // namespace brisko
