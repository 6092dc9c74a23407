#include "server/routes/HealthChecks.h"

#include <exception>

namespace brisko {

std::vector<HealthChecks::Part> HealthChecks::Run() const {
  std::vector<Part> parts;
  parts.reserve(mChecks.size());
  for (const auto& [name, check] : mChecks) {
    bool up = false;
    try {
      up = check();
    } catch (const std::exception&) {
      up = false;
    }
    parts.push_back({name, up});
  }
  return parts;
}

}  // namespace brisko
