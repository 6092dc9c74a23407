#include "server/http/AccessLog.h"

#include "server/http/LoggedPath.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace brisko {
namespace {

// How long the writer lets lines gather once one is queued.
constexpr std::chrono::milliseconds kGatherTime{2};

// "2025-01-31T23:59:59.123" in local time; the formatted second is kept
// per thread, since localtime_r takes a lock.
void AppendTime(std::string& line) {
  thread_local std::time_t lastSecond = -1;
  thread_local char secondText[32];
  const auto now = std::chrono::system_clock::now();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  const std::time_t second = static_cast<std::time_t>(millis / 1000);
  if (second != lastSecond) {
    std::tm local{};
    localtime_r(&second, &local);
    std::strftime(secondText, sizeof secondText, "%Y-%m-%dT%H:%M:%S", &local);
    lastSecond = second;
  }
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(millis % 1000));
  line += secondText;
  line += fraction;
}

}  // namespace

AccessLog::AccessLog(const std::string& target, std::vector<std::string> numberPrefixes)
    : mNumberPrefixes(std::move(numberPrefixes)) {
  if (target != "-") {
    mFd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (mFd < 0) throw std::runtime_error("cannot open the access log " + target + ": " + std::strerror(errno));
    mOwnFd = true;
  }
  mThread = std::thread([this] {
    pthread_setname_np(pthread_self(), "brisko-log");  // in top -H and profiles
    WriteLoop();
  });
}

AccessLog::~AccessLog() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  mThread.join();
  if (mOwnFd) ::close(mFd);
}

void AccessLog::Request(std::string_view remote, std::string_view method, std::string_view path, unsigned status,
                        long long micros) {
  std::string line;
  line.reserve(96 + path.size());
  AppendTime(line);
  line += ' ';
  line += remote;
  line += ' ';
  line += method;
  line += ' ';
  line += LoggedPath(path, mNumberPrefixes);
  line += ' ';
  line += std::to_string(status);
  line += ' ';
  line += std::to_string(micros);
  line += "us\n";
  bool wake = false;
  {
    std::lock_guard lock(mMutex);
    wake = mQueued.empty();
    mQueued += line;
  }
  if (wake) mWake.notify_one();
}

void AccessLog::Flush() {
  std::unique_lock lock(mMutex);
  mWritten.wait(lock, [this] { return mQueued.empty() && !mWriting; });
}

void AccessLog::WriteLoop() {
  std::string batch;
  std::unique_lock lock(mMutex);
  for (;;) {
    mWake.wait(lock, [this] { return mStopping || !mQueued.empty(); });
    if (mQueued.empty()) return;
    if (!mStopping) {
      // Let more lines gather before writing: a server thread only wakes
      // this thread when it finds the queue empty, so writing at once would
      // wake it (a switch of threads, on one core a switch of the core) for
      // nearly every request.
      lock.unlock();
      std::this_thread::sleep_for(kGatherTime);
      lock.lock();
    }
    batch.swap(mQueued);
    mWriting = true;
    lock.unlock();
    // The batch holds whole lines only; a short write goes on where it stopped.
    std::string_view rest = batch;
    while (!rest.empty()) {
      const ssize_t written = ::write(mFd, rest.data(), rest.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        break;  // nowhere to report it: the log itself is what failed
      }
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
    batch.clear();
    lock.lock();
    mWriting = false;
    mWritten.notify_all();
  }
}

}  // namespace brisko
