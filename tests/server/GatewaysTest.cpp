/*
 * Puts the service in front of a local HTTP server that sits on SMS requests, to show that a stuck
 * gateway delays the calls that need it and no others, and that a full queue and a timeout are
 * answered and counted. The gateway object has to exist before the service starts, because its URL
 * goes into the settings. Logins run on threads of their own, the test polls until the gateway or
 * the queue holds them, and then it measures another call. Release() ends the hold for good, so
 * later messages are accepted at once.
 */
#include "ServiceFixture.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "protocol/Headers.h"
#include "server/gateways/GatewayPool.h"
#include "server/metrics/ServiceMetrics.h"
#include "server/storage/Clock.h"
#include "tests/support/Waiting.h"

namespace brisko::testing {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The operator's SMS gateway on a bad day: every message is held until the
// test lets them go (10 s at most), then accepted.
class HeldSmsGateway {
 public:
  HeldSmsGateway() {
    // A held message occupies one handler thread, so the pool must be larger than the number of
    // messages held at once; the largest test here sends 40.
    mServer.new_task_queue = [] { return new httplib::ThreadPool(64); };
    mServer.Post("/sms", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mMutex);
      // Counted before the wait, so that Arrived() sees messages that are still being held.
      ++mArrived;
      // The wait gives up the mutex, which lets further messages arrive and Arrived() read the
      // count. The predicate covers a release that came before the wait.
      mLetGo.wait_for(lock, std::chrono::seconds(10), [this] { return mReleased; });
      response.status = 200;
    });
    // Binding here, before the thread starts, makes the port known to Url() when the constructor
    // returns.
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
  }
  ~HeldSmsGateway() {
    // Handlers still waiting would hold up the shutdown for as long as their 10 s wait lasts, so
    // they are let go first.
    Release();
    mServer.stop();
    mThread.join();
  }
  void Release() {
    {
      std::lock_guard lock(mMutex);
      mReleased = true;
    }
    mLetGo.notify_all();
  }
  int Arrived() {
    std::lock_guard lock(mMutex);
    return mArrived;
  }
  [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort) + "/sms"; }

 private:
  httplib::Server mServer;
  int mPort = 0;
  std::thread mThread;
  // Guards mArrived and mReleased, which handler threads and the test share.
  std::mutex mMutex;
  std::condition_variable mLetGo;
  int mArrived = 0;
  bool mReleased = false;
};

class Gateways : public ServiceTest {
 protected:
  void StartWithSmsGateway(const HeldSmsGateway& gateway, const std::function<void(ServiceSettings&)>& adjust = {}) {
    StartService([&](ServiceSettings& s) {
      s.smsSender = "http";
      s.smsGatewayUrl = gateway.Url();
      // Runs last, so a test can override what is set above.
      if (adjust) adjust(s);
    });
  }
  int Login(httplib::Client& client, const std::string& mobile) {
    const auto reply = client.Post("/v2/user", "mobile=" + mobile, std::string(headers::kFormContentType).c_str());
    // No reply at all becomes 0, which equals no HTTP status a test expects.
    return reply ? reply->status : 0;
  }
  std::uint64_t Calls(GatewayOutcome outcome) {
    return mService->gatewayPools().sms.Counters().calls[static_cast<std::size_t>(outcome)].load();
  }
};
INSTANTIATE_TEST_SUITE_P(Sqlite, Gateways, ::testing::Values(Backend::Sqlite), BackendName);

// Pads to nine digits: 7 becomes "770000007". The argument must have at most five digits, as the
// unsigned padding length would wrap around beyond that.
std::string NumberOf(int i) {
  std::string digits = std::to_string(i);
  return "7700" + std::string(5 - digits.size(), '0') + digits;
}

TEST_P(Gateways, ASlowSmsGatewayHoldsUpOnlyTheLoginsWaitingForIt) {
  // A login sends an SMS, so the token and the session are made before the service is pointed at
  // the gateway that holds messages. Both are used again after that start.
  const std::string token = LoginAs("771234567");
  const std::string session = StartPlay(token);
  // Gives the player a balance for the data pack below; without one, billing refuses the purchase.
  mService->database().Writes().RunAndWait([](Connection& c) {
    GatewayStore::Bill(c, GatewayStore::BillingStep::Credit, {"credit", "771234567", 100'00}, NowMicros());
  });
  HeldSmsGateway gateway;
  StartWithSmsGateway(gateway);

  // More held logins than there used to be threads for every gateway at once.
  constexpr int kLogins = 40;
  std::vector<int> logins;
  std::thread players([&] {
    logins = AllAtOnce(mService->Port(), kLogins, [&](httplib::Client& c, int i) {
      return c.Post("/v2/user", "mobile=" + NumberOf(i), std::string(headers::kFormContentType).c_str());
    });
  });
  // The measurement means something only once the SMS threads are all stuck; logins beyond their
  // number are still waiting for a thread.
  ASSERT_TRUE(PollUntil([&] { return gateway.Arrived() >= mSettings.gateways.sms.threads; }, milliseconds(5000),
                        "the SMS gateway holding a message on every SMS thread"));
  const auto started = steady_clock::now();
  const auto revive =
      PostForm("/v2/reviev/activate", {{"play_session", session}, {"package", "49"}, {"timestamp", "t1"}}, token);
  // Taken before the release, so the purchase cannot owe its speed to the gateway letting go.
  const auto took = steady_clock::now() - started;
  gateway.Release();
  // The players thread fills logins without a lock, so it must be joined before the statuses are
  // read.
  players.join();

  ASSERT_TRUE(revive);
  EXPECT_EQ(revive->status, 201) << revive->body;
  EXPECT_LT(took, milliseconds(1000)) << "a data pack waited for the SMS gateway";
  EXPECT_EQ(std::count(logins.begin(), logins.end(), 201), kLogins) << "held, not lost";
}

TEST_P(Gateways, AFullQueueIsAnsweredAtOnceAndASilentGatewayTimesOut) {
  HeldSmsGateway gateway;
  // One thread, one place in the queue and a timeout of one second: the first login takes the
  // thread, the second the queue place, and the third finds neither.
  StartWithSmsGateway(gateway, [](ServiceSettings& s) { s.gateways.sms = {1, 1, 1}; });
  GatewayPool& sms = mService->gatewayPools().sms;
  const auto published = [](GatewayOutcome outcome) {
    return Metrics().gateways.calls[static_cast<std::size_t>(GatewayName::Sms)][static_cast<std::size_t>(outcome)].Value();
  };
  // The published metrics are compared as differences from here, while the pool's own counters
  // below are compared as absolute values.
  const std::uint64_t busyBefore = published(GatewayOutcome::Busy);
  const std::uint64_t timeoutsBefore = published(GatewayOutcome::Timeout);
  // One client carries one request at a time, so each login that blocks needs its own.
  httplib::Client held("127.0.0.1", mService->Port());
  httplib::Client queued("127.0.0.1", mService->Port());
  int heldStatus = 0;
  int queuedStatus = 0;
  std::thread first([&] { heldStatus = Login(held, NumberOf(1)); });
  // Waiting for each step fixes who gets what; started together, either login could take the
  // thread.
  ASSERT_TRUE(PollUntil([&] { return gateway.Arrived() == 1; }, milliseconds(3000), "the first message held"));
  std::thread second([&] { queuedStatus = Login(queued, NumberOf(2)); });
  ASSERT_TRUE(PollUntil([&] { return sms.Queued() == 1; }, milliseconds(3000), "the second message queued"));

  const auto started = steady_clock::now();
  EXPECT_EQ(Login(*mClient, NumberOf(3)), 502) << "the queue is full";
  EXPECT_LT(steady_clock::now() - started, milliseconds(800)) << "answered before the 1 s timeout";
  // Both logins return while the gateway still holds the first message, so their answers come from
  // the timeout and not from the gateway.
  first.join();
  second.join();
  EXPECT_EQ(heldStatus, 502) << "no answer within the timeout";
  EXPECT_EQ(queuedStatus, 502) << "no thread within the timeout";
  EXPECT_EQ(Calls(GatewayOutcome::Busy), 1u);
  EXPECT_EQ(Calls(GatewayOutcome::Timeout), 2u);
  EXPECT_EQ(published(GatewayOutcome::Busy), busyBefore + 1) << "the metrics see what the callers saw";
  EXPECT_EQ(published(GatewayOutcome::Timeout), timeoutsBefore + 2);
  EXPECT_EQ(sms.Health(), GatewayHealth::Degraded);
  EXPECT_EQ(mService->gatewayPools().billing.Health(), GatewayHealth::Up) << "each gateway on its own";
  // The health reply tells it apart, and keeps the node in: every node
  // shares the gateway.
  const auto health = mClient->Get(mSettings.healthPath.c_str());
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  const auto parts = nlohmann::json::parse(health->body, nullptr, false);
  EXPECT_EQ(parts.value("sms", ""), "degraded") << health->body;
  EXPECT_EQ(parts.value("billing", ""), "ok") << health->body;
  EXPECT_EQ(parts.value("database", ""), "ok") << health->body;

  gateway.Release();
  ASSERT_TRUE(PollUntil([&] { return sms.Queued() == 0; }, milliseconds(3000), "the held messages sent"));
  // This login is the second arrival and the single Ok call. The first message is accepted too,
  // but had already been counted as a timeout. The success also brings the health back from
  // Degraded to Up.
  EXPECT_EQ(Login(*mClient, NumberOf(4)), 201);
  EXPECT_EQ(gateway.Arrived(), 2) << "the queued message, answered 502 already, is not sent late";
  EXPECT_EQ(Calls(GatewayOutcome::Ok), 1u) << "calls answered after their timeout are counted once, as timeouts";
  EXPECT_EQ(sms.Health(), GatewayHealth::Up);
}

}  // namespace
}  // namespace brisko::testing
