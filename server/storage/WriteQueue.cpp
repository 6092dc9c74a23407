#include "server/storage/WriteQueue.h"

#include <algorithm>
#include <future>

namespace brisko {

WriteQueue::WriteQueue(const Factory& factory, int writers, std::size_t maxBatch) : mMaxBatch(maxBatch) {
  for (int i = 0; i < writers; ++i) {
    mConnections.push_back(factory());
    mConnections.back()->SetWriterSlot(i);
  }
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
  std::vector<std::exception_ptr> errors(batch.size());
  if (batch.size() > 1) {
    try {
      connection.Begin();
      for (WriteJob& job : batch) job.run(connection);
      connection.Commit();
      Answer(batch, errors);
      return;
    } catch (...) {
      connection.Rollback();
    }
  }
  // Alone, each job commits or fails on its own.
  for (std::size_t i = 0; i < batch.size(); ++i) {
    try {
      connection.Begin();
      batch[i].run(connection);
      connection.Commit();
    } catch (...) {
      connection.Rollback();
      errors[i] = std::current_exception();
    }
  }
  Answer(batch, errors);
}

void WriteQueue::Answer(std::vector<WriteJob>& batch, const std::vector<std::exception_ptr>& errors) {
  struct Answers {
    asio::any_io_executor executor;
    std::vector<std::function<void()>> calls;
  };
  std::vector<Answers> byExecutor;  // a handful: one per server thread
  for (std::size_t i = 0; i < batch.size(); ++i) {
    WriteJob& job = batch[i];
    auto call = [done = std::move(job.done), error = errors[i]] { done(error); };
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
