/*
 * Shares a file by keeping a copy in a folder under a name not yet taken. Share checks the source,
 * makes the folder, picks the name, copies to a partial file and renames it, so the final name
 * appears only after the copy succeeded. Filesystem errors are gathered in error codes and
 * returned as the result's problem text.
 */
#include "engine/device/DesktopShareSheet.h"

#include <string>
#include <system_error>

#include "engine/log/Log.h"

namespace brisko {

namespace {
constexpr int kMostCopiesOfOneName = 100000;
}  // namespace

// Tries photo.png, then photo-2.png, photo-3.png and so on; an empty path means that no candidate
// was found free.
std::filesystem::path DesktopShareSheet::FreeName(const std::filesystem::path& file) const {
  const std::string stem = file.stem().string();
  const std::string extension = file.extension().string();
  std::error_code ec;
  for (int n = 1; n <= kMostCopiesOfOneName; ++n) {
    const std::string name = n == 1 ? stem + extension : stem + "-" + std::to_string(n) + extension;
    const std::filesystem::path candidate = mFolder / name;
    // A name whose existence cannot be determined counts as taken.
    if (!std::filesystem::exists(candidate, ec) && !ec) return candidate;
  }
  return {};
}

ShareResult DesktopShareSheet::Share(const ShareRequest& request) {
  if (request.filePath.empty()) {
    LogInfo("Share sheet: a text alone, nothing to keep");
    return {.shared = true};
  }
  const std::filesystem::path source(request.filePath);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(source, ec)) {
    LogWarn("Share sheet: {} is not there to share", source.string());
    return {.problem = source.filename().string() + " is missing"};
  }
  std::filesystem::create_directories(mFolder, ec);
  if (ec) {
    LogWarn("Share sheet: cannot make {}: {}", mFolder.string(), ec.message());
    return {.problem = ec.message()};
  }
  const std::filesystem::path target = FreeName(source.filename());
  if (target.empty()) return {.problem = "no free name in " + mFolder.string()};
  std::filesystem::path partial = target;
  partial += ".part";
  // Overwriting lets a partial file left by an interrupted copy be replaced.
  std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing, ec);
  if (!ec) std::filesystem::rename(partial, target, ec);
  if (ec) {
    // A separate code, so that the clean-up cannot replace the error reported below.
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    LogWarn("Share sheet: cannot copy {} to {}: {}", source.string(), target.string(), ec.message());
    return {.problem = ec.message()};
  }
  LogInfo("Share sheet: {} kept as {}", source.filename().string(), target.string());
  return {.shared = true, .savedTo = target.string()};
}

}  // namespace brisko
