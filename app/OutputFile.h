#pragma once

#include <string>

namespace brisko {

// Writes `text` to `path` so that a reader never sees half of it: through a
// temporary file renamed into place. A path that is not a plain file (a
// pipe, a terminal, /dev/stdout, which is a link) is written directly, since
// renaming over it would replace the link rather than feed it.
[[nodiscard]] bool WriteOutputFile(const std::string& path, const std::string& text);

}  // namespace brisko
