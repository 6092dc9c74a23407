#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "server/http/Asio.h"
#include "server/metrics/MetricTypes.h"
#include "server/storage/Connection.h"
#include "server/storage/ConnectionGate.h"

namespace brisko {

// One unit of writing: `run` does the statements, `done` hears the outcome
// (nullptr, or the failure) only once the transaction holding it committed.
// With an `answerOn` executor, `done` runs there; without, on the writer.
// `key` names whose rows the job writes (a player's id, or a number before
// there is a player); empty when it has no such owner (operator commands,
// housekeeping).
struct WriteJob {
  std::function<void(Connection&)> run;
  std::function<void(std::exception_ptr)> done;
  std::optional<asio::any_io_executor> answerOn;
  std::string key;
};

// Writer threads that group waiting jobs into one transaction (group
// commit): one durable commit acknowledges the whole batch. Each writer has
// its own queue, and every job of one key goes to the same writer: so one
// player's jobs run in the order they were submitted, and two writers'
// batches never hold one player's rows against each other (crosswise, that
// is a deadlock the database breaks only after its timeout). Jobs without a
// key take turns among the writers.
//
// With a gather window, a writer whose last batch held more than one job
// (so jobs are arriving side by side) lets a new batch's first job wait,
// up to the window, until half as many jobs as the last batch (two at least) are queued:
// a moderate load then flushes the log, and wakes each server thread to
// answer, once for several jobs. Jobs that waited for the previous commit
// start at once, and a lone caller's jobs never wait. A submit wakes only
// a writer asleep for lack of jobs, or one whose gathering it completes.
//
// A batch that fails is retried job by
// job, so one bad job cannot sink the others; a job alone that lost a
// deadlock or a serialisation conflict is run again.
//
// A writer whose connection the database closed opens a new one (through
// the gate) before its next batch. Jobs that met the loss before their
// COMMIT was sent are run again on the new connection, since nothing of
// them committed; jobs whose COMMIT was sent but not answered are answered
// with the failure, never run again: they may have committed.
class WriteQueue {
 public:
  using Factory = ConnectionGate::Factory;
  WriteQueue(ConnectionGate& gate, Factory factory, int writers, std::size_t maxBatch,
             std::chrono::microseconds gatherWindow = std::chrono::microseconds(0));
  ~WriteQueue();
  WriteQueue(const WriteQueue&) = delete;
  WriteQueue& operator=(const WriteQueue&) = delete;

  void Submit(WriteJob job);
  [[nodiscard]] int Writers() const noexcept { return static_cast<int>(mWriters.size()); }
  // The writer every job of `key` goes to.
  [[nodiscard]] std::size_t WriterOf(std::string_view key) const noexcept;
  // Runs a job and waits for its commit; for callers without an event loop.
  void RunAndWait(std::function<void(Connection&)> run, std::string key = {});
  // Waits until every job submitted so far has been answered.
  void Drain();
  // For the metrics: jobs waiting for a writer, and how long its
  // transactions took to run and commit (a batch, or a job alone).
  [[nodiscard]] std::size_t QueuedAt(std::size_t writer) const noexcept {
    return mWriters[writer]->queued.load(std::memory_order_relaxed);
  }
  [[nodiscard]] const LatencyHistogram& CommitTimeAt(std::size_t writer) const noexcept {
    return mWriters[writer]->commitTime;
  }

 private:
  struct Writer {
    int slot = 0;
    std::unique_ptr<Connection> connection;
    std::deque<WriteJob> jobs;
    std::atomic<std::size_t> queued{0};                   // jobs.size(), readable without the lock
    std::chrono::steady_clock::time_point firstQueuedAt;  // when `jobs` last stopped being empty
    std::size_t lastBatch = 0;                            // jobs in the batch committed last
    bool asleep = false;                                  // waiting for lack of jobs
    std::size_t gatherUntil = 0;                          // queued jobs that end a gathering (and wake it)
    LatencyHistogram commitTime;
    std::condition_variable wake;
    std::thread thread;
  };

  void WriterLoop(Writer& writer);
  // The writer's connection, opened again if the database closed it.
  Connection& ConnectionOf(Writer& writer);
  void RunBatch(Writer& writer, std::vector<WriteJob>& batch);
  // Settles the jobs of `batch` from `settled` on, advancing it; throws
  // the SqlError of a lost connection, with nothing of the jobs not yet
  // settled committed.
  static void RunJobs(Connection& connection, std::vector<WriteJob>& batch, std::vector<std::exception_ptr>& errors,
                      std::size_t& settled);
  static std::exception_ptr RunAlone(Connection& connection, WriteJob& job);
  static void Answer(std::vector<WriteJob>& batch, const std::vector<std::exception_ptr>& errors);

  ConnectionGate& mGate;
  Factory mFactory;
  std::size_t mMaxBatch;
  std::chrono::microseconds mGatherWindow;
  // One lock over every queue: a submit is a push and a wake-up.
  std::mutex mMutex;
  std::condition_variable mIdle;
  std::size_t mUnanswered = 0;
  std::size_t mNextKeyless = 0;
  bool mStopping = false;
  std::vector<std::unique_ptr<Writer>> mWriters;
};

}  // namespace brisko
