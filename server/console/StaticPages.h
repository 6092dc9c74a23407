#pragma once

#include <filesystem>
#include <string_view>

#include "server/http/HttpTypes.h"

namespace brisko {

// The console's pages: files under one folder, "/" being its index.html.
// A path that would leave the folder (.., a link out of it, an encoded
// character) is not found.
class StaticPages {
 public:
  explicit StaticPages(std::filesystem::path folder);

  [[nodiscard]] HttpReply Serve(std::string_view path) const;

 private:
  std::filesystem::path mFolder;  // canonical
};

}  // namespace brisko
