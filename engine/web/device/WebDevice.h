#pragma once

#include <filesystem>
#include <string>

#include "engine/device/Browser.h"
#include "engine/device/ShareSheet.h"

namespace brisko {

// Links open in a new tab of the page's browser (window.open); only http
// and https addresses get here (Browser checks).
class WindowOpenBrowser : public BrowserBackend {
 public:
  bool Open(const std::string& url) override;
};

// A browser has no share sheet the game can count on: a shared picture is
// handed to the player as a download of the file.
class DownloadShareSheet : public ShareBackend {
 public:
  ShareResult Share(const ShareRequest& request) override;
};

// What the page shows and its tests read, as the body's data-brisko
// attribute: "running", or "error: " and why the game could not start.
void ReportToPage(const std::string& state);
// The page's own origin ("https://host:port"): the game service's address.
[[nodiscard]] std::string PageOrigin();

// Whether the page's address names `flag` in its query ("?ui-report").
[[nodiscard]] bool PageAsks(const std::string& flag);

// The data folder kept in the browser's IndexedDB (IDBFS): mounted before
// the game reads its preferences, written back after each save.
namespace browser_storage {

// Mounts `folder` and loads what an earlier visit stored; `ready` is called
// (on the main thread) once it is in, whether or not there was anything.
void Mount(const std::filesystem::path& folder, void (*ready)());
// Writes the folder back to IndexedDB; a sync already under way is followed
// by one more, so the last save always lands.
void Sync();

}  // namespace browser_storage

}  // namespace brisko
