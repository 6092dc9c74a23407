#include "server/console/StaticPages.h"

#include <fstream>
#include <sstream>
#include <utility>

namespace brisko {
namespace {

std::string_view ContentType(const std::filesystem::path& file) {
  static const std::pair<std::string_view, std::string_view> kTypes[] = {{".html", "text/html; charset=utf-8"},
                                                                         {".js", "text/javascript; charset=utf-8"},
                                                                         {".css", "text/css; charset=utf-8"},
                                                                         {".json", "application/json"},
                                                                         {".svg", "image/svg+xml"},
                                                                         {".png", "image/png"},
                                                                         {".ico", "image/x-icon"},
                                                                         {".txt", "text/plain; charset=utf-8"}};
  const std::string extension = file.extension().string();
  for (const auto& [ending, type] : kTypes) {
    if (extension == ending) return type;
  }
  return "application/octet-stream";
}

// Plain names only: no empty, hidden, "." or ".." segment, no escapes.
bool PlainPath(std::string_view path) {
  if (path.find('%') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    if (segment.empty() || segment.front() == '.') return false;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return true;
}

HttpReply NotFound() {
  HttpReply reply;
  reply.status = 404;
  reply.body = "not found\n";
  reply.contentType = "text/plain; charset=utf-8";
  return reply;
}

}  // namespace

StaticPages::StaticPages(std::filesystem::path folder) {
  std::error_code error;
  mFolder = std::filesystem::weakly_canonical(folder, error);
  if (error) mFolder = std::move(folder);
}

HttpReply StaticPages::Serve(std::string_view path) const {
  if (!path.starts_with('/')) return NotFound();
  std::string_view relative = path.substr(1);
  if (relative.empty()) relative = "index.html";
  if (!PlainPath(relative)) return NotFound();
  std::error_code error;
  const auto file = std::filesystem::canonical(mFolder / std::filesystem::path(relative), error);
  if (error || !std::filesystem::is_regular_file(file, error)) return NotFound();
  // A link inside the folder may point out of it.
  const auto [end, _] = std::mismatch(mFolder.begin(), mFolder.end(), file.begin(), file.end());
  if (end != mFolder.end()) return NotFound();
  std::ifstream in(file, std::ios::binary);
  if (!in) return NotFound();
  std::ostringstream content;
  content << in.rdbuf();
  HttpReply reply;
  reply.body = std::move(content).str();
  reply.contentType = std::string(ContentType(file));
  // The pages change with the service; the browser asks again each time.
  reply.headers.emplace_back("Cache-Control", "no-cache");
  reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
  reply.headers.emplace_back("X-Frame-Options", "DENY");
  return reply;
}

}  // namespace brisko
