#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace brisko::testing {

// Every test fails when the code logs an error, unless the test provoked
// it on purpose: while one of these lives, error lines containing
// `fragment` are counted instead.
//
//   ExpectLogErrors cycle("its own ancestor");
//   child.SetParent(&grandchild);
//   EXPECT_EQ(cycle.count(), 1);
void CountOrFail(std::string_view line);

class ExpectLogErrors {
 public:
  explicit ExpectLogErrors(std::string fragment);
  ~ExpectLogErrors();
  ExpectLogErrors(const ExpectLogErrors&) = delete;
  ExpectLogErrors& operator=(const ExpectLogErrors&) = delete;

  [[nodiscard]] int count() const { return mSeen.load(); }

 private:
  friend void CountOrFail(std::string_view line);
  std::string mFragment;
  std::atomic<int> mSeen{0};
};

// Installs the check; TestMain does it for every test binary.
void FailTestsOnLoggedErrors();

}  // namespace brisko::testing
