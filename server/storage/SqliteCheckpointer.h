#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "server/storage/SqliteConnection.h"

namespace brisko {

// Copies the SQLite write-ahead log back into the database file on a thread
// of its own. Left to the writer, SQLite would do it inside a commit and
// hold up every request of that group commit (and the ones queued behind
// it) for the copy and its sync. Commits stay durable either way: they are
// synced to the log before they are answered.
class SqliteCheckpointer {
 public:
  explicit SqliteCheckpointer(const std::string& path);
  ~SqliteCheckpointer();
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

  // Told by the writer after each commit how many pages the log holds.
  void LogGrew(int pages);

 private:
  void Loop();

  std::unique_ptr<SqliteConnection> mConnection;
  std::mutex mMutex;
  std::condition_variable mWake;
  bool mPending = false;
  bool mStopping = false;
  std::thread mThread;
};

}  // namespace brisko
