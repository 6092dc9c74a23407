/*
 * Connects the engine to JavaScript functions of the page: links, downloads, state reports, page
 * queries and stored data. Strings cross as C pointers, and int answers count as true when not
 * zero. Mounting the storage ends in a callback: Mount keeps the function and starts the script,
 * which later calls brisko_storage_ready to run it.
 */
#include "engine/web/device/WebDevice.h"

#include <emscripten.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/Log.h"

// web_device.js
extern "C" {
int brisko_open_link(const char* url);
void brisko_download(const void* bytes, std::size_t length, const char* mimeType, const char* name);
void brisko_storage_mount(const char* folder);
void brisko_storage_sync();
void brisko_report(const char* state);
char* brisko_page_origin();
int brisko_page_flag(const char* name);
}

namespace brisko {

bool WindowOpenBrowser::Open(const std::string& url) { return brisko_open_link(url.c_str()) != 0; }

ShareResult DownloadShareSheet::Share(const ShareRequest& request) {
  // A request without a file counts as shared, and nothing is downloaded.
  if (request.filePath.empty()) return {.shared = true};
  std::ifstream file(request.filePath, std::ios::binary);
  const std::string name = std::filesystem::path(request.filePath).filename().string();
  if (!file) return {.problem = name + " is missing"};
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  brisko_download(bytes.data(), bytes.size(), request.mimeType.c_str(), name.c_str());
  LogInfo("Share sheet: " + name + " handed over as a download");
  return {.shared = true, .savedTo = name};
}

void ReportToPage(const std::string& state) { brisko_report(state.c_str()); }

std::string PageOrigin() {
  // The string is released with free, so the script must allocate it with malloc. Null gives an
  // empty origin, and free ignores it.
  char* origin = brisko_page_origin();
  std::string text = origin != nullptr ? origin : "";
  std::free(origin);
  return text;
}

bool PageAsks(const std::string& flag) { return brisko_page_flag(flag.c_str()) != 0; }

namespace browser_storage {

namespace {
// There is one slot, so a second Mount replaces the callback of the first.
void (*gReady)() = nullptr;
}

void Mount(const std::filesystem::path& folder, void (*ready)()) {
  // Stored before the mount begins, so the callback is in place however soon the script answers.
  gReady = ready;
  brisko_storage_mount(folder.c_str());
}

void Sync() { brisko_storage_sync(); }

}  // namespace browser_storage

}  // namespace brisko

// Called by web_device.js once the stored data is in.
extern "C" EMSCRIPTEN_KEEPALIVE void brisko_storage_ready() {
  if (brisko::browser_storage::gReady != nullptr) brisko::browser_storage::gReady();
}
