#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brisko {

// What the system share sheet is asked to offer.
struct ShareRequest {
  std::string filePath;  // full path of the file to attach; may be empty
  std::string mimeType;  // "image/png"
  std::string text;      // caption
  std::string chooserTitle;
};

class ShareBackend {
 public:
  virtual ~ShareBackend() = default;
  virtual void Share(const ShareRequest& request) = 0;
};

// Keeps every request (tests read them) and logs it; the desktop and
// headless builds have no share sheet of their own.
class RecordingShareBackend : public ShareBackend {
 public:
  void Share(const ShareRequest& request) override;
  [[nodiscard]] const std::vector<ShareRequest>& requests() const { return mRequests; }
  void Clear() { mRequests.clear(); }

 private:
  std::vector<ShareRequest> mRequests;
};

// The system share sheet, as the game sees it.
class ShareSheet {
 public:
  static void Share(const std::string& filePath, const std::string& text, const std::string& chooserTitle,
                    const std::string& mimeType = "image/png");
  // Installs a back end; nullptr puts back the recording one.
  static void Install(std::unique_ptr<ShareBackend> backend);
  [[nodiscard]] static ShareBackend& Backend();
};

}  // namespace brisko
