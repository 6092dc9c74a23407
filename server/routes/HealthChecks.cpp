/*
 * Runs the registered checks one after another and reports them in the order they were added, so a
 * slow check delays the whole result.
 */
#include "server/routes/HealthChecks.h"

#include <exception>

namespace brisko {

std::vector<HealthChecks::Part> HealthChecks::Run() const {
  std::vector<Part> parts;
  parts.reserve(mChecks.size());
  for (const Entry& entry : mChecks) {
    bool up = false;
    try {
      up = entry.check();
    } catch (const std::exception&) {
      up = false;
    }
    parts.push_back({entry.name, up, entry.needed});
  }
  return parts;
}

}  // namespace brisko
