/*
 * Keeps one pending screenshot path until it is taken, and counts captures reported finished and,
 * among them, those written.
 */
#include "platform/render/ScreenCapture.h"

#include <utility>

#include "platform/device/Files.h"

namespace brisko {

// A new request replaces one not yet taken.
void ScreenCapture::CaptureScreenshot(const std::filesystem::path& path) {
  sRequest = path.is_absolute() ? path : Files::PersistentDataPath() / path;
}

std::optional<std::filesystem::path> ScreenCapture::TakeRequest() { return std::exchange(sRequest, std::nullopt); }

void ScreenCapture::ReportFinished(bool written) {
  ++sFinished;
  if (written) ++sWritten;
}

void ScreenCapture::Reset() {
  sRequest.reset();
  sFinished = sWritten = 0;
}

}  // namespace brisko
