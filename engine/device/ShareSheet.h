#pragma once

#include <cstdint>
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

// What became of a share, for the sheet's own notice on screen.
struct ShareResult {
  bool shared = false;
  std::string savedTo;  // where a desktop sheet put the file, if it kept one
  std::string problem;  // why it was not shared
};

class ShareBackend {
 public:
  virtual ~ShareBackend() = default;
  virtual ShareResult Share(const ShareRequest& request) = 0;
};

// Keeps every request (tests read them) and logs it.
class RecordingShareBackend : public ShareBackend {
 public:
  ShareResult Share(const ShareRequest& request) override;
  [[nodiscard]] const std::vector<ShareRequest>& requests() const { return mRequests; }
  void Clear() { mRequests.clear(); }

 private:
  std::vector<ShareRequest> mRequests;
};

// The system share sheet, as the game sees it.
class ShareSheet {
 public:
  static ShareResult Share(const std::string& filePath, const std::string& text, const std::string& chooserTitle,
                           const std::string& mimeType = "image/png");
  // Installs a back end; nullptr puts back the recording one.
  static void Install(std::unique_ptr<ShareBackend> backend);
  [[nodiscard]] static ShareBackend& Backend();

  // The last share's result and how many shares there have been, so that a
  // scene can show a notice for each new one.
  [[nodiscard]] static const ShareResult& LastResult();
  [[nodiscard]] static std::uint64_t shareCount();
};

}  // namespace brisko
