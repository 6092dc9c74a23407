#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace brisko {

// Screen capture to a PNG file. Game code asks; the render back end writes
// the picture of the finished frame at the end of that frame. A relative
// path is taken inside the persistent data folder.
class ScreenCapture {
 public:
  static void CaptureScreenshot(const std::filesystem::path& path);

  // --- back ends ---
  // The capture asked for, if any, and clears the request.
  [[nodiscard]] static std::optional<std::filesystem::path> TakeRequest();
  [[nodiscard]] static bool requested() { return sRequest.has_value(); }
  // Forgets a capture asked for and not yet taken (a scene load does).
  static void DropRequest() { sRequest.reset(); }
  // Tells waiting tests that a capture was written (or failed).
  static void ReportFinished(bool written);

  // --- tests ---
  [[nodiscard]] static std::uint64_t finishedCount() { return sFinished; }
  [[nodiscard]] static std::uint64_t writtenCount() { return sWritten; }
  static void Reset();

 private:
  static inline std::optional<std::filesystem::path> sRequest;
  static inline std::uint64_t sFinished = 0;
  static inline std::uint64_t sWritten = 0;
};

}  // namespace brisko
