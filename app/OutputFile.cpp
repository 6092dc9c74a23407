/*
 * Writes a text file either through a temporary renamed over the target or directly, depending on
 * what the path is now.
 */
#include "app/OutputFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace brisko {
namespace {

bool WriteDirectly(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::trunc | std::ios::binary);
  out << text;
  // Flushed before the test, so that a full disk shows in the stream state.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace

bool WriteOutputFile(const std::string& path, const std::string& text) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link counts as not regular even when its target
  // is a plain file.
  const auto status = std::filesystem::symlink_status(path, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return WriteDirectly(path, text);
  }
  const std::string temporary = path + ".tmp";
  if (!WriteDirectly(temporary, text)) {
    std::remove(temporary.c_str());
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace brisko
