/*
 * Checks an address and passes it to the installed backend. The check belongs to Browser::Open,
 * not to the backends. The slot starts with a recorder, and installing null puts a fresh one
 * there, so Backend always has an object to return.
 */
#include "engine/device/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

extern char** environ;

namespace brisko {

namespace {
std::unique_ptr<BrowserBackend>& Slot() {
  static std::unique_ptr<BrowserBackend> backend = std::make_unique<RecordingBrowser>();
  return backend;
}

// Only `text` is lowered, so the prefix must be given in lower case. The size test keeps
// std::equal from reading past the end of a short text.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}
}  // namespace

bool DesktopBrowser::Open(const std::string& url) {
  // xdg-open hands the page to the browser and returns at once; waiting for
  // it reaps the child.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so the message uses rc and not errno.
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    LogWarn("Cannot start xdg-open: {}", std::strerror(rc));
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait; without the retry the child would stay unreaped and `status`
  // would say nothing.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RecordingBrowser::Open(const std::string& url) {
  mOpened.push_back(url);
  return true;
}

bool Browser::IsWebAddress(const std::string& url) {
  const bool scheme = StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://");
  // The cast matters: iscntrl is undefined for a negative char, as UTF-8 bytes can be.
  const bool clean = std::none_of(url.begin(), url.end(),
                                  [](char c) { return std::iscntrl(static_cast<unsigned char>(c)) || c == ' '; });
  return scheme && clean;
}

bool Browser::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    LogWarn("Not opening a page that is not a web address");
    return false;
  }
  return Backend().Open(url);
}

void Browser::Install(std::unique_ptr<BrowserBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_unique<RecordingBrowser>();
}

BrowserBackend& Browser::Backend() { return *Slot(); }

}  // namespace brisko
