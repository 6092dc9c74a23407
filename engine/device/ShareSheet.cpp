/*
 * Passes each share to the installed back end, a recording one by default, and keeps the last
 * result and a running count for scenes to look at. Both belong to the process and not to a back
 * end, so Install leaves them as they are.
 */
#include "engine/device/ShareSheet.h"

#include "engine/log/Log.h"

namespace brisko {

namespace {
std::unique_ptr<ShareBackend>& Slot() {
  static std::unique_ptr<ShareBackend> backend = std::make_unique<RecordingShareBackend>();
  return backend;
}
ShareResult& Last() {
  static ShareResult result;
  return result;
}
std::uint64_t sShares = 0;
}  // namespace

ShareResult RecordingShareBackend::Share(const ShareRequest& request) {
  LogInfo("Share sheet: {} ({})", request.filePath.empty() ? "text only" : request.filePath, request.mimeType);
  mRequests.push_back(request);
  return {.shared = true};
}

ShareResult ShareSheet::Share(const std::string& filePath, const std::string& text, const std::string& chooserTitle,
                              const std::string& mimeType) {
  // The result is stored before the count rises, so whoever notices a new count finds its result
  // in place.
  Last() = Backend().Share(ShareRequest{filePath, mimeType, text, chooserTitle});
  ++sShares;
  return Last();
}

void ShareSheet::Install(std::unique_ptr<ShareBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<RecordingShareBackend>();
}

ShareBackend& ShareSheet::Backend() { return *Slot(); }

const ShareResult& ShareSheet::LastResult() { return Last(); }

std::uint64_t ShareSheet::shareCount() { return sShares; }

}  // namespace brisko
