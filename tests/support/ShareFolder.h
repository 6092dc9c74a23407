#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/device/DesktopShareSheet.h"
#include "engine/device/Files.h"
#include "engine/device/ShareSheet.h"
#include "engine/render/ScreenCapture.h"
#include "tests/support/TempFolder.h"

namespace brisko::testing {

// While it lives: a fresh data folder of its own for screen captures, and
// the desktop share sheet keeping what is shared in its "Shared" folder.
// Gone with it, and the recording share sheet back.
class ShareFolder {
 public:
  explicit ShareFolder(std::string_view prefix) : mDir(MakeTempFolder(prefix)) {
    Files::SetPersistentDataPath(mDir);
    ShareSheet::Install(std::make_unique<DesktopShareSheet>(mDir / "Shared"));
    ScreenCapture::Reset();
  }
  ~ShareFolder() {
    ShareSheet::Install(nullptr);
    std::filesystem::remove_all(mDir);
  }
  ShareFolder(const ShareFolder&) = delete;
  ShareFolder& operator=(const ShareFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& dir() const { return mDir; }

 private:
  std::filesystem::path mDir;
};

}  // namespace brisko::testing
