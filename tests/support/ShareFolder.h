#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/device/DesktopShareSheet.h"
#include "platform/device/Files.h"
#include "platform/device/ShareSheet.h"
#include "platform/render/ScreenCapture.h"

namespace brisko::testing {

// While it lives: a fresh data folder of its own for screen captures, and
// the desktop share sheet keeping what is shared in its "Shared" folder.
// Gone with it, and the recording share sheet back.
class ShareFolder {
 public:
  explicit ShareFolder(const std::string& name)
      : mDir(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(mDir);
    std::filesystem::create_directories(mDir);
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
