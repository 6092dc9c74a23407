#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brisko::testing {

// Keeps every line the debug log writes while it lives (info and above),
// without the time and level (a line's own final line break is kept).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] std::vector<std::string> Lines() const;
  // The lines joined with "|", for messages.
  [[nodiscard]] std::string Joined() const;
  [[nodiscard]] bool Contains(const std::string& fragment) const;

 private:
  std::shared_ptr<void> mSink;
  int mLevel = 0;
};

}  // namespace brisko::testing
