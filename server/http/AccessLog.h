#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace brisko {

// The access log: one line per request, "-" for standard error or a file
// (created 0600). Server threads only queue their line; a thread of its own
// writes whatever gathered in 2 ms, whole lines in one write() each, so a
// kill never leaves half a line behind and a crash loses at most the lines
// of the last moment. Mobile numbers in paths are masked (LoggedPath).
class AccessLog {
 public:
  // `numberPrefixes`: the routes whose path tail is a mobile number.
  AccessLog(const std::string& target, std::vector<std::string> numberPrefixes);
  ~AccessLog();
  AccessLog(const AccessLog&) = delete;
  AccessLog& operator=(const AccessLog&) = delete;

  void Request(std::string_view remote, std::string_view method, std::string_view path, unsigned status,
               long long micros);
  // Waits until everything queued so far is written.
  void Flush();

 private:
  void WriteLoop();

  int mFd = 2;
  bool mOwnFd = false;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mWritten;
  std::string mQueued;
  bool mWriting = false;
  bool mStopping = false;
  std::vector<std::string> mNumberPrefixes;
  std::thread mThread;
};

}  // namespace brisko
