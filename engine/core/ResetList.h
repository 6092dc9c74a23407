#pragma once

#include <vector>

namespace brisko {

// Resets their owners register during static initialisation, run together
// later. Keep one as a function's static, so it is built before its first use.
class ResetList {
 public:
  // Returns true, for use as a static initialiser.
  bool Add(void (*reset)()) {
    mResets.push_back(reset);
    return true;
  }
  void RunAll() const {
    for (auto* reset : mResets) reset();
  }

 private:
  std::vector<void (*)()> mResets;
};

}  // namespace brisko
