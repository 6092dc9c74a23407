#pragma once

#include <filesystem>
#include <string_view>

#include "server/http/HttpTypes.h"
#include "server/http/StaticFolder.h"

namespace brisko {

// The console's pages: the files of one folder, "/" being its index.html,
// served as any folder of files is (never outside it), and never framed by
// another site's page.
class StaticPages {
 public:
  explicit StaticPages(std::filesystem::path folder);

  [[nodiscard]] HttpReply Serve(std::string_view path) const;

 private:
  StaticFolder mFiles;
};

}  // namespace brisko
