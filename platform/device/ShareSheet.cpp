/*
 * Passes share requests to a single process-wide back end, which records and logs them until
 * another is installed.
 */
#include "platform/device/ShareSheet.h"

#include "platform/log/Log.h"

namespace brisko {

namespace {
// Built on first use, so it is ready even for calls made during static initialization.
std::unique_ptr<ShareBackend>& Slot() {
  static std::unique_ptr<ShareBackend> backend = std::make_unique<RecordingShareBackend>();
  return backend;
}
}  // namespace

void RecordingShareBackend::Share(const ShareRequest& request) {
  LogInfo("Share sheet: {} ({})", request.filePath.empty() ? "text only" : request.filePath, request.mimeType);
  mRequests.push_back(request);
}

void ShareSheet::Share(const std::string& filePath, const std::string& text, const std::string& chooserTitle,
                       const std::string& mimeType) {
  Backend().Share(ShareRequest{filePath, mimeType, text, chooserTitle});
}

void ShareSheet::Install(std::unique_ptr<ShareBackend> backend) {
  // The slot is never left null, which lets Backend() dereference it unchecked. The previous back
  // end is destroyed here, so references to it end.
  Slot() = backend ? std::move(backend) : std::make_unique<RecordingShareBackend>();
}

ShareBackend& ShareSheet::Backend() { return *Slot(); }

}  // namespace brisko
