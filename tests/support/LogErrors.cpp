/*
 * Turns logged errors into test failures unless a living ExpectLogErrors claims them. Each
 * expectation enters itself in a shared list, which the log listener searches under the same
 * mutex.
 */
#include "tests/support/LogErrors.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace brisko::testing {
namespace {

// Errors may come from a server's threads.
std::mutex gMutex;
std::vector<ExpectLogErrors*> gExpected;

}  // namespace

void CountOrFail(std::string_view line) {
  {
    std::lock_guard lock(gMutex);
    for (ExpectLogErrors* e : gExpected) {
      if (line.find(e->mFragment) != std::string_view::npos) {
        ++e->mSeen;
        // The first match in order of creation takes the line, so a later expectation with a
        // matching fragment does not count it.
        return;
      }
    }
  }
  ADD_FAILURE() << "an error was logged: " << line;
}

ExpectLogErrors::ExpectLogErrors(std::string fragment) : mFragment(std::move(fragment)) {
  std::lock_guard lock(gMutex);
  gExpected.push_back(this);
}

ExpectLogErrors::~ExpectLogErrors() {
  std::lock_guard lock(gMutex);
  std::erase(gExpected, this);
}

void FailTestsOnLoggedErrors() { SetLogErrorListener(&CountOrFail); }

}  // namespace brisko::testing
