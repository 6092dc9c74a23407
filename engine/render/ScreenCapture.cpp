#include "engine/render/ScreenCapture.h"

#include <utility>

#include "engine/core/PerSceneState.h"
#include "engine/device/Files.h"

namespace brisko {

namespace {
// A picture asked for by the old scene is not taken of the new one.
[[maybe_unused]] const bool kCaptureResetWithEachScene = ResetWithEachScene(&ScreenCapture::DropRequest);
}  // namespace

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
