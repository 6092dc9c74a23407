#include "server/storage/WriteQueue.h"

#include <future>

namespace brisko {

WriteQueue::WriteQueue(const Factory& factory, int writers, std::size_t maxBatch) : mMaxBatch(maxBatch) {
  for (int i = 0; i < writers; ++i) mConnections.push_back(factory());
  for (auto& connection : mConnections) {
    mWriters.emplace_back([this, c = connection.get()] { WriterLoop(*c); });
  }
}

WriteQueue::~WriteQueue() {
  {
    std::lock_guard lock(mMutex);
    mStopping = true;
  }
  mWake.notify_all();
  for (auto& writer : mWriters) writer.join();
}

void WriteQueue::Submit(WriteJob job) {
  {
    std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
  }
  mWake.notify_one();
}

void WriteQueue::RunAndWait(std::function<void(Connection&)> run) {
  auto promise = std::make_shared<std::promise<void>>();
  auto future = promise->get_future();
  Submit({std::move(run), [promise](std::exception_ptr error) {
            if (error) {
              promise->set_exception(error);
            } else {
              promise->set_value();
            }
          }});
  future.get();
}

void WriteQueue::Drain() {
  std::unique_lock lock(mMutex);
  mIdle.wait(lock, [&] { return mJobs.empty() && mInFlight == 0; });
}

void WriteQueue::WriterLoop(Connection& connection) {
  std::vector<WriteJob> batch;
  for (;;) {
    {
      std::unique_lock lock(mMutex);
      mWake.wait(lock, [&] { return mStopping || !mJobs.empty(); });
      // Pending jobs are finished before stopping: they may have been promised.
      if (mJobs.empty()) return;
      while (!mJobs.empty() && batch.size() < mMaxBatch) {
        batch.push_back(std::move(mJobs.front()));
        mJobs.pop_front();
      }
      mInFlight += batch.size();
    }
    RunBatch(connection, batch);
    {
      std::lock_guard lock(mMutex);
      mInFlight -= batch.size();
    }
    mIdle.notify_all();
    batch.clear();
  }
}

void WriteQueue::RunBatch(Connection& connection, std::vector<WriteJob>& batch) {
  if (batch.size() > 1) {
    try {
      connection.Begin();
      for (WriteJob& job : batch) job.run(connection);
      connection.Commit();
      for (WriteJob& job : batch) job.done(nullptr);
      return;
    } catch (...) {
      connection.Rollback();
    }
  }
  // Alone, each job commits or fails on its own.
  for (WriteJob& job : batch) {
    try {
      connection.Begin();
      job.run(connection);
      connection.Commit();
      job.done(nullptr);
    } catch (...) {
      connection.Rollback();
      job.done(std::current_exception());
    }
  }
}

}  // namespace brisko
