#include "server/storage/WriteQueue.h"

#include <pthread.h>
#include <algorithm>
#include <chrono>
#include <future>

#include "server/storage/SqlTypes.h"

namespace brisko {
namespace {

// A job alone that lost a deadlock or a serialisation conflict to another
// writer (a job without a key, another node) is run again this often.
constexpr int kConflictTries = 5;
// A batch whose connection was lost before its COMMIT went out is run this
// often in all, each time on a new connection.
constexpr int kConnectionTries = 3;

}  // namespace

WriteQueue::WriteQueue(ConnectionGate& gate, Factory factory, int writers, std::size_t maxBatch,
                       std::chrono::microseconds gatherWindow)
    : mGate(gate), mFactory(std::move(factory)), mMaxBatch(maxBatch), mGatherWindow(gatherWindow) {
  for (int i = 0; i < std::max(writers, 1); ++i) {
    auto writer = std::make_unique<Writer>();
    writer->slot = i;
    writer->connection = mGate.Open(mFactory);
    writer->connection->SetWriterSlot(i);
    mWriters.push_back(std::move(writer));
  }
  for (auto& writer : mWriters) {
    writer->thread = std::thread([this, w = writer.get()] {
      pthread_setname_np(pthread_self(), "brisko-writer");  // in top -H and profiles
      WriterLoop(*w);
    });
  }
}

WriteQueue::~WriteQueue() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  for (auto& writer : mWriters) writer->wake.notify_all();
  for (auto& writer : mWriters) writer->thread.join();
}

// The same key leads to the same writer for the life of the queue, so jobs that share a key run in
// the order submitted and not against each other.
std::size_t WriteQueue::WriterOf(std::string_view key) const noexcept {
  return std::hash<std::string_view>{}(key) % mWriters.size();
}

void WriteQueue::Submit(WriteJob job) {
  Writer* writer = nullptr;
  bool wake = false;
  {
    std::lock_guard lock(mMutex);
    const std::size_t index = job.key.empty() ? mNextKeyless++ % mWriters.size() : WriterOf(job.key);
    writer = mWriters[index].get();
    if (writer->jobs.empty()) writer->firstQueuedAt = std::chrono::steady_clock::now();
    writer->jobs.push_back(std::move(job));
    writer->queued.store(writer->jobs.size(), std::memory_order_relaxed);
    ++mUnanswered;
    // A writer committing, or gathering a batch not yet full, finds the job itself.
    wake = writer->asleep || writer->jobs.size() == writer->gatherUntil;
  }
  if (wake) writer->wake.notify_one();
}

// Blocks until the job is answered and throws the job's own error. A job must not call this for
// its own writer, which would wait for itself. The promise is shared because std::function needs a
// callable that can be copied.
void WriteQueue::RunAndWait(std::function<void(Connection&)> run, std::string key) {
  auto promise = std::make_shared<std::promise<void>>();
  auto future = promise->get_future();
  Submit({std::move(run),
          [promise](std::exception_ptr error) {
            if (error) {
              promise->set_exception(error);
            } else {
              promise->set_value();
            }
          },
          std::nullopt, std::move(key)});
  future.get();
}

// Waits for running jobs as well as queued ones. For a job with an executor, answered means that
// its answer was posted there, not that it has run.
void WriteQueue::Drain() {
  std::unique_lock lock(mMutex);
  mIdle.wait(lock, [&] { return mUnanswered == 0; });
}

void WriteQueue::WriterLoop(Writer& writer) {
  std::vector<WriteJob> batch;
  for (;;) {
    {
      std::unique_lock lock(mMutex);
      writer.asleep = true;
      writer.wake.wait(lock, [&] { return mStopping || !writer.jobs.empty(); });
      writer.asleep = false;
      // Pending jobs are finished before stopping: they may have been promised.
      if (writer.jobs.empty()) return;
      // Half the last batch, two at least: callers that all waited for one
      // commit are back soon after their answers, and would otherwise
      // wait out the window too.
      writer.gatherUntil = std::clamp<std::size_t>(writer.lastBatch / 2, 2, mMaxBatch);
      if (writer.lastBatch > 1 && writer.jobs.size() < writer.gatherUntil) {
        writer.wake.wait_until(lock, writer.firstQueuedAt + mGatherWindow,
                               [&] { return mStopping || writer.jobs.size() >= writer.gatherUntil; });
      }
      writer.gatherUntil = mMaxBatch;
      while (!writer.jobs.empty() && batch.size() < mMaxBatch) {
        batch.push_back(std::move(writer.jobs.front()));
        writer.jobs.pop_front();
      }
      writer.queued.store(writer.jobs.size(), std::memory_order_relaxed);
    }
    const std::size_t answered = batch.size();
    writer.lastBatch = answered;
    const auto started = std::chrono::steady_clock::now();
    RunBatch(writer, batch);
    writer.commitTime.Observe(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count());
    batch.clear();
    {
      std::lock_guard lock(mMutex);
      mUnanswered -= answered;
    }
    mIdle.notify_all();
  }
}

Connection& WriteQueue::ConnectionOf(Writer& writer) {
  if (writer.connection && !writer.connection->Alive()) {
    writer.connection.reset();
    mGate.Dropped();
  }
  if (!writer.connection) {
    writer.connection = mGate.Open(mFactory);
    writer.connection->SetWriterSlot(writer.slot);
  }
  return *writer.connection;
}

void WriteQueue::RunBatch(Writer& writer, std::vector<WriteJob>& batch) {
  std::vector<std::exception_ptr> errors(batch.size());
  std::size_t settled = 0;
  for (int attempt = 1; settled < batch.size(); ++attempt) {
    try {
      RunJobs(ConnectionOf(writer), batch, errors, settled);
    } catch (const SqlError&) {
      // Lost before anything unsettled was committed (or not connected).
      if (attempt < kConnectionTries) continue;
      for (std::size_t i = settled; i < batch.size(); ++i) errors[i] = std::current_exception();
      settled = batch.size();
    }
  }
  Answer(batch, errors);
}

void WriteQueue::RunJobs(Connection& connection, std::vector<WriteJob>& batch, std::vector<std::exception_ptr>& errors,
                         std::size_t& settled) {
  if (batch.size() - settled > 1) {
    try {
      connection.Begin();
      for (std::size_t i = settled; i < batch.size(); ++i) batch[i].run(connection);
      connection.Commit();
      settled = batch.size();
      return;
    } catch (const SqlError& e) {
      connection.Rollback();
      if (e.connectionLost()) throw;
      if (e.commitUnknown()) {
        for (std::size_t i = settled; i < batch.size(); ++i) errors[i] = std::current_exception();
        settled = batch.size();
        return;
      }
    } catch (...) {
      connection.Rollback();
    }
  }
  // Alone, each job commits or fails on its own, in the order submitted.
  for (; settled < batch.size(); ++settled) errors[settled] = RunAlone(connection, batch[settled]);
}

std::exception_ptr WriteQueue::RunAlone(Connection& connection, WriteJob& job) {
  for (int attempt = 1;; ++attempt) {
    try {
      connection.Begin();
      job.run(connection);
      connection.Commit();
      return nullptr;
    } catch (const SqlError& e) {
      connection.Rollback();
      if (e.connectionLost()) throw;  // the caller runs it again on a new connection
      if (!e.conflict() || attempt == kConflictTries) return std::current_exception();
    } catch (...) {
      connection.Rollback();
      return std::current_exception();
    }
  }
}

// Moves the callbacks out of the batch, so it can be called once per batch. Answers for one
// executor are gathered into a single post, which keeps their order and wakes that thread once
// instead of once per job.
void WriteQueue::Answer(std::vector<WriteJob>& batch, const std::vector<std::exception_ptr>& errors) {
  struct Answers {
    asio::any_io_executor executor;
    std::vector<std::function<void()>> calls;
  };
  std::vector<Answers> byExecutor;  // a handful: one per server thread
  for (std::size_t i = 0; i < batch.size(); ++i) {
    WriteJob& job = batch[i];
    auto call = [done = std::move(job.done), error = errors[i]] { done(error); };
    // Without an executor the callback runs here on the writer's thread and holds up its next
    // batch until it returns.
    if (!job.answerOn) {
      call();
      continue;
    }
    auto same = std::find_if(byExecutor.begin(), byExecutor.end(),
                             [&](const Answers& a) { return a.executor == *job.answerOn; });
    if (same == byExecutor.end()) same = byExecutor.insert(byExecutor.end(), {*job.answerOn, {}});
    same->calls.push_back(std::move(call));
  }
  for (Answers& answers : byExecutor) {
    asio::post(answers.executor, [calls = std::move(answers.calls)] {
      for (const auto& call : calls) call();
    });
  }
}

}  // namespace brisko
