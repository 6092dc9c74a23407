/*
 * Runs the tests with unexpected logged errors counted as failures.
 */
#include <gtest/gtest.h>

#include "tests/support/LogErrors.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  brisko::testing::FailTestsOnLoggedErrors();
  return RUN_ALL_TESTS();
}
