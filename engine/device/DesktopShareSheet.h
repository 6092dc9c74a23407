#pragma once

#include <filesystem>

#include "engine/device/ShareSheet.h"

namespace brisko {

// The share sheet of a desktop, which has no system one: the file is copied
// into a folder of its own (the data folder's "Shared"), under a name no
// earlier share took, and the result says where, for the game's notice.
// The copy is written beside its final name and renamed into place, so the
// folder never holds half a picture. No program is started.
class DesktopShareSheet : public ShareBackend {
 public:
  explicit DesktopShareSheet(std::filesystem::path folder) : mFolder(std::move(folder)) {}

  ShareResult Share(const ShareRequest& request) override;

  [[nodiscard]] const std::filesystem::path& folder() const { return mFolder; }

 private:
  [[nodiscard]] std::filesystem::path FreeName(const std::filesystem::path& file) const;

  std::filesystem::path mFolder;
};

}  // namespace brisko
