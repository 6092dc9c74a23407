/*
 * Exercises the service at its edges: how many connections it holds, how it behaves when file
 * descriptors run short, how it reads content types, and what it leaves on disk. Idle sockets are
 * opened from several loopback addresses to stand for different clients, and an ordinary request
 * afterwards shows whether others are still served. The sockets stay open until the test is torn
 * down, since closing one earlier would free the place it is meant to occupy.
 */
#include "ServiceFixture.h"
#include "ServiceProcess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <thread>

namespace brisko::testing {
namespace {

// Connections, files and logs do not depend on the back end.
class Connections : public ServiceTest {
 protected:
  // A connection from `source` (any 127.x.y.z is this machine) that sends nothing.
  int OpenIdle(const char* source) { return OpenIdle(source, mService->Port()); }
  // Gives the socket, or -1 when binding or connecting fails. A good one is also kept in mIdle,
  // which owns it until TearDown.
  int OpenIdle(const char* source, std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the system pick a free one, so many sockets can share a source address.
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
      ::close(fd);
      return -1;
    }
    mIdle.push_back(fd);
    return fd;
  }
  // Connections the service closed within a moment.
  int ClosedByTheService() {
    int closed = 0;
    for (int fd : mIdle) {
      pollfd wait{fd, POLLIN, 0};
      char byte = 0;
      // An open idle connection has nothing to read and runs into the 50 ms limit. A closed one
      // becomes readable at once, and recv then gives 0 for an orderly close or -1 for a reset.
      if (::poll(&wait, 1, 50) > 0 && ::recv(fd, &byte, 1, 0) <= 0) ++closed;
    }
    return closed;
  }
  void TearDown() override {
    for (int fd : mIdle) ::close(fd);
    ServiceTest::TearDown();
  }
  std::vector<int> mIdle;
};
INSTANTIATE_TEST_SUITE_P(Sqlite, Connections, ::testing::Values(Backend::Sqlite), BackendName);

TEST_P(Connections, IdleFloodsPastTheCapsLeaveOtherClientsServed) {
  StartService([](ServiceSettings& s) {
    s.maxConnections = 40;
    s.maxConnectionsPerAddress = 10;
  });
  // Connecting succeeds even past the cap, since the service closes the surplus afterwards: 25
  // opened less 10 allowed leaves the 15 closed ones counted below.
  for (int i = 0; i < 25; ++i) ASSERT_GE(OpenIdle("127.0.0.2"), 0);
  EXPECT_EQ(ClosedByTheService(), 15) << "one address keeps its cap";
  // From many addresses, past the overall cap: the longest idle make room.
  for (int a = 3; a < 10; ++a) {
    const std::string source = "127.0.0." + std::to_string(a);
    for (int i = 0; i < 10; ++i) OpenIdle(source.c_str());
  }
  for (int i = 0; i < 5; ++i) {
    auto reply = Get("/v3/v1/xyz");
    ASSERT_TRUE(reply) << "a new client is served";
    EXPECT_EQ(reply->status, 202);
    // A fresh client makes the next round open a new connection instead of reusing one that
    // already has its place.
    mClient = std::make_unique<httplib::Client>("127.0.0.1", mService->Port());
  }
}

TEST_P(Connections, AServiceShortOfDescriptorsServesOnWithoutSpinning) {
  // 128 files in all: the service keeps the connections it can hold below
  // that and closes the longest idle for newcomers.
  ServiceProcess service(mDir, "sqlite:" + (mDir / "limited.db").string(), {}, 128);
  for (int i = 0; i < 300; ++i) OpenIdle(("127.0.0." + std::to_string(2 + i / 50)).c_str(), service.port);
  const double before = service.CpuSeconds();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // A loop retrying a failing accept without pause would use close to a full second of processor
  // time in this second.
  EXPECT_LT(service.CpuSeconds() - before, 0.3) << "the accept loop does not spin";
  httplib::Client client("127.0.0.1", service.port);
  auto reply = client.Get("/v3/v1/xyz");
  ASSERT_TRUE(reply) << "a new client is served";
  EXPECT_EQ(reply->status, 202);
}

TEST_P(Connections, ASecondServiceOnAServedPortDoesNotStart) {
  GameService second(mSettings, "127.0.0.1", mService->Port());
  EXPECT_THROW(second.Start(), std::runtime_error);
  EXPECT_EQ(Get("/v3/v1/xyz")->status, 202) << "the first one serves on";
}

TEST_P(Connections, FormContentTypeIsReadWithoutRegardToCase) {
  httplib::Headers none;
  // Upper case, a charset parameter and a blank before the semicolon must all still be taken as a
  // form. The text/plain request below shows that the type is looked at.
  for (const char* type : {"Application/X-WWW-Form-Urlencoded", "application/x-www-form-urlencoded; charset=UTF-8",
                           "APPLICATION/X-WWW-FORM-URLENCODED ;charset=utf-8"}) {
    EXPECT_EQ(mClient->Post("/v2/user", none, "mobile=0771234567", type)->status, 201) << type;
  }
  EXPECT_EQ(mClient->Post("/v2/user", none, "mobile=0771234567", "text/plain")->status, 400);
}

TEST_P(Connections, FilesAreTheServicesOwnAndTheLogHoldsWholeMaskedLines) {
  // The PIN is wrong on purpose: the refused request must be logged with its number masked like
  // the accepted one.
  LoginAs("0771234567");
  // The number as a player may type it, escaped in the path.
  EXPECT_EQ(PostForm("/v2/user/login/+94%20771%20234%20567", {{"code", "000000"}})->status, 401);
  mService->Stop();  // the log is written
  struct stat info {};
  ASSERT_EQ(::stat(mDir.c_str(), &info), 0);
  // The mask leaves the permission bits: the owner alone may enter the folder, and below, read and
  // write the files.
  EXPECT_EQ(info.st_mode & 0777, 0700u) << "data folder";
  for (const char* name : {"brisko.db", "brisko.db-wal", "access.log", "outbox.jsonl"}) {
    ASSERT_EQ(::stat((mDir / name).c_str(), &info), 0) << name;
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
  std::ifstream log(mSettings.accessLog);
  const std::string text((std::istreambuf_iterator<char>(log)), {});
  // Pieces of the number as plain digits, escaped and decoded, so that masking just one spelling
  // would be noticed.
  for (const char* part : {"771234567", "771%20234", "234%20567", "771 234"}) {
    EXPECT_EQ(text.find(part), std::string::npos) << part << " in " << text;
  }
  EXPECT_NE(text.find("POST /v2/user/login/77*****67 200"), std::string::npos) << text;
  EXPECT_NE(text.find("POST /v2/user/login/77*****67 401"), std::string::npos) << text;
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} 127\.0\.0\.1 [A-Z]+ \S+ \d{3} \d+us)");
  std::istringstream lines(text);
  int count = 0;
  for (std::string one; std::getline(lines, one); ++count) EXPECT_TRUE(std::regex_match(one, line)) << one;
  // Two requests come from logging in and one from the wrong PIN, so no line is missing or split.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace brisko::testing
