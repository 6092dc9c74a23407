/*
 * Turns one request path into a file reply in a fixed order: decode the percent escapes, check
 * each segment, join the result to the folder, resolve links, and only then look at the file.
 * Serve drives this chain, and each helper that can refuse returns an empty optional, which Serve
 * turns into a 400 or 404. After that it chooses between the plain file and a packed copy, builds
 * the caching headers from the chosen one, and reads the bytes only if the caller's tag is out of
 * date. Nothing is remembered between requests except the canonical folder path, so a changed file
 * shows on the next call.
 */
#include "server/http/StaticFolder.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "server/http/Router.h"

namespace brisko {
namespace {

namespace fs = std::filesystem;

struct TypeOfExtension {
  std::string_view extension;
  std::string_view type;
};

// The size must equal the number of rows. A left-over row would hold an empty extension, which
// fits every name, and so would give unknown files an empty type. Extensions are written in lower
// case because the comparison folds only the file name.
constexpr std::array<TypeOfExtension, 20> kContentTypes{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".json", "application/json"},
    {".css", "text/css; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".webp", "image/webp"},
    {".svg", "image/svg+xml"},
    {".ico", "image/x-icon"},
    {".ttf", "font/ttf"},
    {".woff2", "font/woff2"},
    {".ogg", "audio/ogg"},
    {".wav", "audio/wav"},
    {".mp3", "audio/mpeg"},
    {".gz", "application/gzip"},
}};

// The browser may keep a copy but has to ask before using it; the 304 answer keeps that question
// cheap.
constexpr std::string_view kRevalidate = "no-cache";
// 31536000 seconds is 365 days. This suits only names that change with their content, since the
// browser won't ask again in that time.
constexpr std::string_view kForGood = "public, max-age=31536000, immutable";

// Only `text` is folded, and only A to Z, so `end` must be given in lower case. An empty `end`
// fits any text.
bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  const std::string_view tail = text.substr(text.size() - end.size());
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
    if (c != end[i]) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes once, from left to right, and gives nothing for a broken escape. "%2F" becomes 2 * 16 +
// 15 = 47, a slash, which the segment check then treats as a separator.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both digits must exist: in "a%4" the sign is at 1 and 1 + 2 reaches the size 3, so the path
    // is malformed.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexDigit(text[i + 1]);
    const int low = HexDigit(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

// The path under the folder when every segment is an ordinary name: no
// "..", ".", hidden name, empty segment (but a last one), NUL or backslash.
std::optional<fs::path> SafeRelativePath(std::string_view decoded) {
  // Works on decoded text, so "%2e%2e" is refused just like "..". A leading slash gives an empty
  // first segment and is refused, which matters because joining an absolute path would replace the
  // folder. "maps/" passes: after "maps" the start equals the size and the loop ends.
  fs::path relative;
  std::size_t start = 0;
  while (start < decoded.size()) {
    const std::size_t slash = decoded.find('/', start);
    const std::string_view segment =
        decoded.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (segment.empty() || segment.front() == '.') return std::nullopt;
    if (segment.find('\0') != std::string_view::npos || segment.find('\\') != std::string_view::npos) {
      return std::nullopt;
    }
    relative /= fs::path(std::string(segment));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return relative;
}

// Compares whole path components, so "/srv/web2" is not inside "/srv/web" as it would be with a
// plain string prefix. Both paths must be canonical. The folder itself doesn't count as inside.
bool Inside(const fs::path& folder, const fs::path& file) {
  auto f = folder.begin();
  auto p = file.begin();
  for (; f != folder.end(); ++f, ++p) {
    if (p == file.end() || *f != *p) return false;
  }
  return p != file.end();
}

// The canonical path of a regular file inside `folder`; none otherwise.
std::optional<fs::path> ResolvedInside(const fs::path& folder, const fs::path& path) {
  std::error_code error;
  // Resolving comes before the check, so the comparison sees where a link really leads. A missing
  // file sets `error` here.
  fs::path resolved = fs::canonical(path, error);
  if (error || !Inside(folder, resolved) || !fs::is_regular_file(resolved, error)) return std::nullopt;
  return resolved;
}

// Accept-Encoding names gzip (or "*") without q=0.
bool TakesGzip(std::string_view acceptEncoding) {
  std::size_t start = 0;
  // The bound includes the size so that an empty header or a trailing comma yields one empty item,
  // which matches nothing and ends the loop.
  while (start <= acceptEncoding.size()) {
    const std::size_t comma = acceptEncoding.find(',', start);
    std::string_view item = acceptEncoding.substr(start, comma == std::string_view::npos ? comma : comma - start);
    const std::size_t semicolon = item.find(';');
    std::string_view coding = item.substr(0, semicolon);
    while (!coding.empty() && coding.front() == ' ') coding.remove_prefix(1);
    while (!coding.empty() && coding.back() == ' ') coding.remove_suffix(1);
    // The length test keeps out a longer coding that merely ends in the word, such as "x-gzip".
    if ((coding.size() == 4 && EndsWithIgnoringCase(coding, "gzip")) || coding == "*") {
      std::string params(semicolon == std::string_view::npos ? "" : item.substr(semicolon + 1));
      std::erase(params, ' ');
      const bool refused = params == "q=0" || params == "q=0.0" || params == "q=0.00" || params == "q=0.000";
      if (!refused) return true;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return false;
}

// A name such as "brisko.3f9a1c07.wasm": a middle part of 8 or more hex digits.
bool NameCarriesHash(const std::string& name) {
  // In "brisko.3f9a1c07.wasm" the dots are at 6 and 15, and the 8 characters between them are all
  // hex digits. With several middle parts, one that qualifies is enough; "lib.3.7.1.js" has only
  // short ones.
  const std::size_t first = name.find('.');
  const std::size_t last = name.rfind('.');
  if (first == std::string::npos || first == last) return false;
  std::size_t start = first + 1;
  while (start < last) {
    const std::size_t dot = name.find('.', start);
    const std::string_view part = std::string_view(name).substr(start, dot - start);
    bool hex = part.size() >= 8;
    for (char c : part) hex = hex && HexDigit(c) >= 0;
    if (hex) return true;
    start = dot + 1;
  }
  return false;
}

// HTTP dates are in GMT, hence gmtime_r, which also fills the local `utc` rather than a buffer
// shared between threads.
std::string HttpDate(fs::file_time_type time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(time)));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::array<char, 64> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return {text.data(), length};
}

// Size and modification time: a rebuilt file gets a new tag; the
// compressed copy, a tag of its own.
std::string ETagOf(std::uintmax_t size, fs::file_time_type time, bool gzip) {
  // The longest tag is two quotes, two 16-digit hex numbers, a dash and "-gz", 38 characters, so
  // the buffer can't cut it short. The quotes are part of the tag.
  char text[64];
  const auto ticks = static_cast<unsigned long long>(time.time_since_epoch().count());
  const int length = std::snprintf(text, sizeof text, "\"%jx-%llx%s\"", size, ticks, gzip ? "-gz" : "");
  return {text, static_cast<std::size_t>(length)};
}

// Searching for the tag with its quotes also finds it in a comma-separated list, and keeps it from
// matching a part of a longer tag.
bool MatchesETag(std::string_view ifNoneMatch, std::string_view etag) {
  if (ifNoneMatch == "*") return true;
  // Weak comparison: "W/" before a tag changes nothing for a GET.
  return ifNoneMatch.find(etag) != std::string_view::npos;
}

std::optional<std::string> ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

std::string_view ContentTypeOf(std::string_view fileName) {
  for (const auto& [extension, type] : kContentTypes) {
    if (EndsWithIgnoringCase(fileName, extension)) return type;
  }
  return "application/octet-stream";
}

// Throws when the folder is missing or is not a directory. It is made canonical once here because
// Inside compares it with resolved paths.
StaticFolder::StaticFolder(fs::path folder) : mFolder(fs::canonical(folder)) {
  if (!fs::is_directory(mFolder)) throw std::invalid_argument("not a folder: " + folder.string());
}

HttpReply StaticFolder::Serve(std::string_view relative, std::string_view acceptEncoding,
                              std::string_view ifNoneMatch) const {
  const auto decoded = PercentDecoded(relative);
  if (!decoded) return ErrorReply(400, "malformed path");
  const auto safe = SafeRelativePath(*decoded);
  if (!safe) return ErrorReply(404, "no such file");
  fs::path wanted = mFolder / *safe;
  std::error_code error;
  if (decoded->empty() || decoded->back() == '/') {
    wanted /= "index.html";
  } else if (fs::is_directory(wanted, error)) {
    // Relative links on the folder's page resolve against "NAME/".
    HttpReply moved;
    // The target is relative to the request: for "/play/maps" the Location "maps/" leads to
    // "/play/maps/".
    moved.status = 301;
    moved.headers.emplace_back("Location", safe->filename().string() + "/");
    return moved;
  }
  const auto file = ResolvedInside(mFolder, wanted);
  if (!file) return ErrorReply(404, "no such file");

  fs::path sent = *file;
  bool gzip = false;
  if (TakesGzip(acceptEncoding)) {
    fs::path packed = *file;
    packed += ".gz";
    const auto copy = ResolvedInside(mFolder, packed);
    // A packed copy older than its source is passed over, so a rebuilt file goes out plain until
    // it is packed again.
    if (copy && fs::last_write_time(*copy, error) >= fs::last_write_time(*file, error) && !error) {
      sent = *copy;
      gzip = true;
    }
  }
  const auto modified = fs::last_write_time(sent, error);
  const auto size = fs::file_size(sent, error);
  if (error) return ErrorReply(404, "no such file");

  HttpReply reply;
  const std::string etag = ETagOf(size, modified, gzip);
  reply.headers.emplace_back("ETag", etag);
  reply.headers.emplace_back("Last-Modified", HttpDate(modified));
  // The name of the plain file decides, even when the packed copy is sent.
  reply.headers.emplace_back("Cache-Control", NameCarriesHash(file->filename().string()) ? kForGood : kRevalidate);
  // Sent with plain replies too, so that a shared cache doesn't hand one form to a browser that
  // asked for the other.
  reply.headers.emplace_back("Vary", "Accept-Encoding");
  reply.headers.emplace_back("X-Content-Type-Options", "nosniff");
  if (gzip) reply.headers.emplace_back("Content-Encoding", "gzip");
  // Placed after the headers so that a 304 carries them too, and before the read so that it costs
  // no file contents.
  if (!ifNoneMatch.empty() && MatchesETag(ifNoneMatch, etag)) {
    reply.status = 304;
    return reply;
  }
  auto bytes = ReadWhole(sent);
  if (!bytes) return ErrorReply(404, "no such file");
  reply.body = std::move(*bytes);
  // Taken from the plain name: a packed "game.wasm.gz" must still be declared application/wasm,
  // with gzip only as its encoding.
  reply.contentType = std::string(ContentTypeOf(file->filename().string()));
  return reply;
}

}  // namespace brisko
