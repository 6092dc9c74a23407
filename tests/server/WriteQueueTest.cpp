#include "ServiceFixture.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "server/storage/Database.h"

namespace brisko::testing {
namespace {

class WriteQueueTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Postgres && !PostgresAvailable()) GTEST_SKIP() << "BRISKO_TEST_PG is not set";
    mDir = MakeTempDir();
    mTestDatabase = std::make_unique<TestDatabase>(GetParam(), mDir);
    // Batches of two, so the writers' batches interleave two players' jobs.
    mDatabase = Database::Open(mTestDatabase->Url(), DatabaseOptions{2, 4});
  }
  void TearDown() override {
    mDatabase.reset();
    mTestDatabase.reset();
    if (!mDir.empty()) std::filesystem::remove_all(mDir);
  }

  // A row per job owner: its jobs run, the index of the last, and how
  // many came right after the one before.
  static void CreateTable(Connection& c) {
    c.RunScript("CREATE TABLE queue_order (owner TEXT PRIMARY KEY, runs INTEGER NOT NULL, last INTEGER NOT NULL, "
                "ordered INTEGER NOT NULL)");
  }

  std::int64_t Column(const std::string& column, const std::string& owner) {
    return mDatabase->Read()->QueryInt("SELECT " + column + " FROM queue_order WHERE owner = $1", {owner}).value_or(-1);
  }

  std::filesystem::path mDir;
  std::unique_ptr<TestDatabase> mTestDatabase;
  std::unique_ptr<Database> mDatabase;
};
BRISKO_ON_BOTH_BACKENDS(WriteQueueTest);

// Two players' jobs submitted crosswise (A then B, then B then A, ...):
// each job locks its player's row and holds it a moment, as an end of play
// does. Shared among writers, two batches would hold the rows crosswise and
// deadlock; keyed, each player's jobs queue on one writer, in order.
TEST_P(WriteQueueTest, TwoPlayersCrosswiseNeitherDeadlockNorReorder) {
  WriteQueue& writes = mDatabase->Writes();
  writes.RunAndWait([](Connection& c) {
    CreateTable(c);
    for (const char* owner : {"anyone", "a", "b"}) c.Run("INSERT INTO queue_order VALUES ($1, 0, -1, 0)", {owner});
  });
  // Two player ids on different writers (on SQLite there is one writer).
  std::string a = "player-0";
  std::string b;
  for (int i = 1; b.empty() || (writes.Writers() > 1 && writes.WriterOf(a) == writes.WriterOf(b)); ++i) {
    b = "player-" + std::to_string(i);
  }

  constexpr int kRounds = 60;
  std::atomic<int> runs{0};
  std::mutex failuresMutex;
  std::vector<std::string> failures;
  const auto submit = [&](const std::string& key, const std::string& row, int index) {
    WriteJob job;
    job.key = key;
    job.run = [&runs, row, index](Connection& c) {
      ++runs;
      c.Run("UPDATE queue_order SET runs = runs + 1, last = $2, "
            "ordered = ordered + CASE WHEN last = $3 THEN 1 ELSE 0 END WHERE owner = $1",
            {row, std::int64_t{index}, std::int64_t{index - 1}});
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    };
    job.done = [&, row, index](std::exception_ptr error) {
      if (!error) return;
      std::lock_guard lock(failuresMutex);
      failures.push_back(row + " " + std::to_string(index));
    };
    writes.Submit(std::move(job));
  };
  int keyless = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 0) {
      submit(a, "a", round);
      submit(b, "b", round);
    } else {
      submit(b, "b", round);
      submit(a, "a", round);
    }
    // Jobs without a player still find a writer.
    if (round % 10 == 0) submit("", "anyone", keyless++);
  }
  writes.Drain();

  EXPECT_TRUE(failures.empty()) << failures.front();
  // Every job ran once: no batch was rolled back and run again.
  EXPECT_EQ(runs.load(), 2 * kRounds + keyless);
  for (const char* row : {"a", "b"}) {
    EXPECT_EQ(Column("runs", row), kRounds) << row;
    EXPECT_EQ(Column("ordered", row), kRounds) << row << "'s jobs committed out of order";
  }
  EXPECT_EQ(Column("runs", "anyone"), keyless);
}

// A job whose first statement fails, alone or in a batch, is answered with
// its own error; the jobs around it commit, and the writer goes on.
TEST_P(WriteQueueTest, AFailingJobSinksNoOther) {
  WriteQueue& writes = mDatabase->Writes();
  writes.RunAndWait(CreateTable);
  std::mutex mutex;
  std::vector<std::string> failed;
  const auto insert = [&](const std::string& owner) {
    WriteJob job;
    job.key = "player";
    job.run = [owner](Connection& c) { c.Run("INSERT INTO queue_order VALUES ($1, 1, 0, 0)", {owner}); };
    job.done = [&, owner](std::exception_ptr error) {
      if (!error) return;
      try {
        std::rethrow_exception(error);
      } catch (const SqlError& e) {
        std::lock_guard lock(mutex);
        failed.push_back(owner + (e.uniqueViolation() ? " taken" : " failed"));
      }
    };
    writes.Submit(std::move(job));
  };
  for (const char* owner : {"first", "first", "second", "third"}) insert(owner);
  writes.Drain();
  insert("first");  // alone this time
  writes.Drain();

  EXPECT_EQ(failed, (std::vector<std::string>{"first taken", "first taken"}));
  EXPECT_EQ(mDatabase->Read()->QueryInt("SELECT COUNT(*) FROM queue_order"), 3);
  EXPECT_NO_THROW(writes.RunAndWait([](Connection& c) { c.Run("UPDATE queue_order SET runs = 2"); }));
  EXPECT_EQ(mDatabase->Read()->QueryInt("SELECT SUM(runs) FROM queue_order"), 6);
}

// The metrics read a writer's waiting jobs and commit times without its lock.
TEST_P(WriteQueueTest, AWritersDepthCountsTheJobsWaitingBehindABusyOne) {
  WriteQueue& writes = mDatabase->Writes();
  const std::string key = "player-0";
  const std::size_t writer = writes.WriterOf(key);
  const auto commits = [&] {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i <= LatencyHistogram::kBoundsMicros.size(); ++i) {
      count += writes.CommitTimeAt(writer).InBucket(i);
    }
    return count;
  };
  const std::uint64_t commitsBefore = commits();
  std::atomic<bool> release{false};
  std::atomic<bool> running{false};
  writes.Submit({[&](Connection&) {
                   running = true;
                   while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                 },
                 [](std::exception_ptr) {}, std::nullopt, key});
  ASSERT_TRUE(WaitUntil([&] { return running.load(); })) << "the first job never ran";
  for (int i = 0; i < 3; ++i) writes.Submit({[](Connection&) {}, [](std::exception_ptr) {}, std::nullopt, key});
  EXPECT_EQ(writes.QueuedAt(writer), 3u);
  release = true;
  writes.Drain();
  EXPECT_EQ(writes.QueuedAt(writer), 0u);
  EXPECT_GE(commits() - commitsBefore, 2u) << "the busy job's transaction and the batch after it";
}

// SQLite's writer gathers a batch only while jobs arrive side by side: a
// window far longer than any wait here tells a gathered batch from one
// started at once.
TEST(WriteQueueGathering, JobsSideBySideShareACommitAndALoneCallerNeverWaits) {
  const auto dir = MakeTempDir();
  auto database =
      Database::Open("sqlite:" + (dir / "gather.db").string(), DatabaseOptions{8, 1, std::chrono::seconds(30)});
  WriteQueue& writes = database->Writes();
  const std::string key = "player-0";
  const auto commits = [&] {
    std::uint64_t count = 0;
    for (std::size_t i = 0; i <= LatencyHistogram::kBoundsMicros.size(); ++i) {
      count += writes.CommitTimeAt(0).InBucket(i);
    }
    return count;
  };
  std::atomic<int> answered{0};
  const auto submit = [&](std::function<void(Connection&)> run = [](Connection&) {}) {
    writes.Submit({std::move(run), [&](std::exception_ptr) { ++answered; }, std::nullopt, key});
  };

  // A lone caller, one write after another: each starts at once.
  for (int i = 0; i < 3; ++i) {
    submit();
    ASSERT_TRUE(WaitUntil([&] { return answered == i + 1; })) << "a lone write waited for company";
  }

  // Four jobs queued behind a busy one make a batch of four.
  std::atomic<bool> release{false};
  std::atomic<bool> running{false};
  submit([&](Connection&) {
    running = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  ASSERT_TRUE(WaitUntil([&] { return running.load(); })) << "the busy job never ran";
  for (int i = 0; i < 4; ++i) submit();
  release = true;
  ASSERT_TRUE(WaitUntil([&] { return answered == 8; })) << "the batch of four was not answered";

  // So the next job waits for a second one (half the last batch), and the
  // two commit together as soon as it comes.
  const std::uint64_t before = commits();
  submit();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(answered, 8) << "the first job did not wait for company";
  submit();
  ASSERT_TRUE(WaitUntil([&] { return answered == 10; })) << "the second job did not end the gathering";
  EXPECT_EQ(commits() - before, 1u);

  database.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brisko::testing
