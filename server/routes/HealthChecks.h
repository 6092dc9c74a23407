#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brisko {

// The parts of the service the health reply reports, each by name as
// "ok" or "down"; any part down makes the whole reply 503, so a load
// balancer takes the node out while the game's version fields stay as
// they were. A check may block (it runs off the server threads).
class HealthChecks {
 public:
  using Check = std::function<bool()>;
  struct Part {
    std::string name;
    bool up = false;
  };

  void Add(std::string name, Check check) { mChecks.push_back({std::move(name), std::move(check)}); }
  // Runs every check; a check that throws counts as down.
  [[nodiscard]] std::vector<Part> Run() const;

 private:
  std::vector<std::pair<std::string, Check>> mChecks;
};

}  // namespace brisko
