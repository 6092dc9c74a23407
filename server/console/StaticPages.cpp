/*
 * Serves the console's files through StaticFolder, which gets the path without its leading slash,
 * and adds headers against type guessing and framing to its replies.
 */
#include "server/console/StaticPages.h"

#include <utility>

#include "server/http/Router.h"

namespace brisko {

StaticPages::StaticPages(std::filesystem::path folder) : mFiles(std::move(folder)) {}

HttpReply StaticPages::Serve(std::string_view path) const {
  if (!path.starts_with('/')) return ErrorReply(404, "no such file");
  HttpReply reply = mFiles.Serve(path.substr(1), {}, {});
  reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
  reply.headers.emplace_back("X-Frame-Options", "DENY");
  return reply;
}

}  // namespace brisko
