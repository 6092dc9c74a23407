#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brisko {

class BrowserBackend {
 public:
  virtual ~BrowserBackend() = default;
  // True when the page was handed to a browser.
  virtual bool Open(const std::string& url) = 0;
};

// Opens pages with xdg-open, started directly with an argument vector (no
// shell sees the address).
class DesktopBrowser : public BrowserBackend {
 public:
  bool Open(const std::string& url) override;
};

// Remembers the pages asked for: headless runs and tests.
class RecordingBrowser : public BrowserBackend {
 public:
  bool Open(const std::string& url) override;
  [[nodiscard]] const std::vector<std::string>& opened() const { return mOpened; }

 private:
  std::vector<std::string> mOpened;
};

// The system browser. Only http and https addresses are opened; anything
// else is refused with a log line.
class Browser {
 public:
  static bool Open(const std::string& url);
  [[nodiscard]] static bool IsWebAddress(const std::string& url);
  static void Install(std::unique_ptr<BrowserBackend> backend);
  [[nodiscard]] static BrowserBackend& Backend();
};

}  // namespace brisko
