#pragma once

#include <filesystem>
#include <string_view>

namespace brisko::testing {

// A new empty folder under the system's temporary folder, named from
// `prefix` and a part no other process can hold at the same time, so test
// runs of several checkouts on one machine never share a folder.
[[nodiscard]] std::filesystem::path MakeTempFolder(std::string_view prefix);

}  // namespace brisko::testing
