#pragma once

#include <filesystem>
#include <string_view>

#include "server/http/HttpTypes.h"

namespace brisko {

// The files of one folder over HTTP (the browser build of the game): a
// content type by extension, an ETag and Last-Modified on every file with
// 304 for a copy still current, and `NAME.gz` beside a file sent instead
// when the browser takes gzip. Pages are revalidated on every load; a file
// whose name carries a content hash (`brisko.3f9a1c07.wasm`) is cached for
// good, any other is revalidated too, so a rebuilt game is never mixed
// with stale parts.
//
// A request never reaches outside the folder: "..", "." and hidden names
// are refused before the path is joined, and a symbolic link leading out
// is refused after it is resolved.
class StaticFolder {
 public:
  explicit StaticFolder(std::filesystem::path folder);

  // `relative` is the path under the folder as sent (percent-encoded);
  // empty or ending in "/" names that folder's index.html.
  [[nodiscard]] HttpReply Serve(std::string_view relative, std::string_view acceptEncoding,
                                std::string_view ifNoneMatch) const;

  [[nodiscard]] const std::filesystem::path& Folder() const noexcept { return mFolder; }

 private:
  std::filesystem::path mFolder;  // canonical
};

// The content type a file name's extension says; application/octet-stream
// for one not known.
[[nodiscard]] std::string_view ContentTypeOf(std::string_view fileName);

}  // namespace brisko
