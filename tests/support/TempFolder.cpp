/*
 * Makes uniquely named temporary folders, throwing if that fails, and deletes them without
 * reporting errors.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace brisko::testing {

std::filesystem::path MakeTempFolder(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + pattern);
  }
  return pattern;
}

}  // namespace brisko::testing

namespace brisko::testing {

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

}  // namespace brisko::testing
