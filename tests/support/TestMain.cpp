#include <gtest/gtest.h>

#include "engine/core/FreshStart.h"
#include "tests/support/LogErrors.h"

namespace {

// Each test starts from the process-wide state a fresh program has, as it
// does when ctest runs it alone, whatever the test before it left behind.
// After the fixture is gone, so nothing of the test still uses that state.
class FreshStartAfterEachTest : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { brisko::ResetToFreshStart(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  brisko::testing::FailTestsOnLoggedErrors();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStartAfterEachTest);
  return RUN_ALL_TESTS();
}
