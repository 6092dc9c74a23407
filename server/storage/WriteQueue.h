#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/http/Asio.h"
#include "server/storage/Connection.h"

namespace brisko {

// One unit of writing: `run` does the statements, `done` hears the outcome
// (nullptr, or the failure) only once the transaction holding it committed.
// With an `answerOn` executor, `done` runs there; without, on the writer.
struct WriteJob {
  std::function<void(Connection&)> run;
  std::function<void(std::exception_ptr)> done;
  std::optional<asio::any_io_executor> answerOn;
};

// Writer threads that group waiting jobs into one transaction (group
// commit): one durable commit acknowledges the whole batch. A batch that
// fails is retried job by job, so one bad job cannot sink the others. The
// answers of a batch reach each server loop in one hand-over, not one
// wake-up per job.
class WriteQueue {
 public:
  using Factory = std::function<std::unique_ptr<Connection>()>;
  WriteQueue(const Factory& factory, int writers, std::size_t maxBatch);
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  void Submit(WriteJob job);
  [[nodiscard]] int Writers() const noexcept { return static_cast<int>(mConnections.size()); }
  // Runs a job and waits for its commit; for callers without an event loop.
  void RunAndWait(std::function<void(Connection&)> run);
  // Waits until every job submitted so far has been answered.
  void Drain();

 private:
  void WriterLoop(Connection& connection);
  static void RunBatch(Connection& connection, std::vector<WriteJob>& batch);
  static void Answer(std::vector<WriteJob>& batch, const std::vector<std::exception_ptr>& errors);

  std::size_t mMaxBatch;
  std::mutex mMutex;
  std::condition_variable mWake;
  std::condition_variable mIdle;
  std::size_t mInFlight = 0;
  std::deque<WriteJob> mJobs;
  bool mStopping = false;
  std::vector<std::unique_ptr<Connection>> mConnections;
  std::vector<std::thread> mWriters;
};

}  // namespace brisko
