#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brisko::testing {

// A new empty folder under the system's temporary folder, named from
// `prefix` and a part no other process can hold at the same time, so test
// runs of several checkouts on one machine never share a folder.
[[nodiscard]] std::filesystem::path MakeTempFolder(std::string_view prefix);

// The same, removed with everything in it when the test is done.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix) : mPath(MakeTempFolder(prefix)) {}
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const noexcept { return mPath; }
  [[nodiscard]] std::string operator/(std::string_view name) const { return (mPath / name).string(); }

 private:
  std::filesystem::path mPath;
};

}  // namespace brisko::testing
