/*
 * Drives the HTTP client against a real server on loopback, from single requests up to a game task
 * that waits for its reply. Send returns a pending request at once, and repeated polling moves it
 * on until it is done; Await does that for the client tests, the engine's frames for the last one.
 * A failure to get a reply and a reply with an error status are told apart throughout. The server
 * runs on its own thread, so clients have to let go of their connections before it stops.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/HttpPolling.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/GameHttp.h"
#include "engine/net/HttpClient.h"
#include "engine/task/Behaviour.h"
#include "engine/task/Waits.h"
#include "tests/support/Waiting.h"

namespace brisko {
namespace {
using namespace std::chrono_literals;

// A real HTTP server on loopback, answering on its own thread.
class LoopbackServer {
 public:
  // The handlers are registered and the port is bound before the thread starts, so Url is usable
  // as soon as the constructor returns. The system picks the port, which lets several servers run
  // side by side.
  LoopbackServer() {
    mServer.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("hi " + req.get_header_value("X-Probe"), "text/plain");
    });
    mServer.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      // Echoes both the raw body and the decoded fields, so one reply shows how the form was
      // escaped and that it decodes to the original values.
      std::string seen = req.get_header_value("Content-Type") + "\n" + req.get_header_value("Authorization") + "\n" +
                         req.body + "\n";
      for (const char* name : {"score", "hash", "name with space"}) {
        seen += std::string(name) + "=" + req.get_param_value(name) + "\n";
      }
      res.status = 201;
      res.set_content(seen, "text/plain");
    });
    mServer.Get("/teapot", [](const httplib::Request&, httplib::Response& res) {
      res.status = 418;
      res.set_content("{\"status\":418}", "application/json");
    });
    mServer.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    mServer.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(1s);
      res.set_content("late", "text/plain");
    });
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so wait for it.
    EXPECT_TRUE(brisko::testing::PollUntil([this] { return mServer.is_running(); }, std::chrono::seconds(10),
                                           "the stub server accepting"));
  }
  // stop() ends the accept loop, which lets the thread return; destroying a thread that is still
  // joinable would end the process.
  ~LoopbackServer() {
    mServer.stop();
    mThread.join();
  }

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + std::string(path);
  }

 private:
  httplib::Server mServer;
  int mPort = 0;
  std::thread mThread;
};

// A loopback port with nothing listening on it.
int ClosedPort() {
  // Port 0 in the zeroed address asks the system for a free port, and getsockname tells which one
  // it gave. The socket never listens and is closed again, so a connection to that port is
  // refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// Polls as a frame loop would, until the request is done or 5 s have passed.
HttpResponse Await(HttpClient& client, const std::shared_ptr<PendingRequest>& pending) {
  // The deadline turns a request that never finishes into a failed expectation instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!pending->Done() && std::chrono::steady_clock::now() < deadline) {
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(pending->Done());
  return pending->Response();
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order, so the client and its connections go before the server
  // stops.
  LoopbackServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, GetReturnsStatusAndBody) {
  HttpRequest request = HttpRequest::Get(server.Url("/hello"));
  request.headers.push_back({"X-Probe", "sent"});
  auto pending = client.Send(request);
  // Nothing has polled yet, so the request can't be finished, however fast the server is.
  EXPECT_FALSE(pending->Done());
  const HttpResponse response = Await(client, pending);
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hi sent");
  EXPECT_FALSE(response.networkFailure);
  EXPECT_FALSE(response.httpError);
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, PostSendsAnEscapedFormAndHeaders) {
  auto pending =
      client.Send(HttpRequest{HttpRequest::Method::kPost,
                              server.Url("/form"),
                              {{"Content-Type", "application/x-www-form-urlencoded"}, {"Authorization", "tok.en"}},
                              {{"score", "120"}, {"hash", "a&b=c+d%e"}, {"name with space", "\xe0\xb6\xb1 x"}}});
  const HttpResponse response = Await(client, pending);
  EXPECT_EQ(response.status, 201);
  // In the raw body & becomes %26, = becomes %3D, + becomes %2B, % becomes %25 and a space %20,
  // while the three UTF-8 bytes are escaped one by one. The lines after it are the same fields as
  // the server decoded them.
  EXPECT_EQ(response.body, "application/x-www-form-urlencoded\n"
                           "tok.en\n"
                           "score=120&hash=a%26b%3Dc%2Bd%25e&name%20with%20space=%E0%B6%B1%20x\n"
                           "score=120\n"
                           "hash=a&b=c+d%e\n"
                           "name with space=\xe0\xb6\xb1 x\n");
}

TEST_F(HttpClientTest, PostWithoutFieldsHasAnEmptyBody) {
  const HttpResponse response = Await(client, client.Send(HttpRequest::Post(server.Url("/form"))));
  EXPECT_EQ(response.status, 201);
  // The type line is followed by an empty line for the absent Authorization header and another for
  // the empty body.
  EXPECT_EQ(response.body, "application/x-www-form-urlencoded\n\n\nscore=\nhash=\nname with space=\n");
}

TEST_F(HttpClientTest, StatusesSetTheErrorFlag) {
  struct Case {
    const char* path;
    long status;
    bool httpError;
  };
  // A redirect is handed back as it came: /moved gives 302, not the 200 of /hello, and doesn't
  // count as an error.
  for (const Case& c : {Case{"/missing", 404, true}, Case{"/teapot", 418, true}, Case{"/moved", 302, false},
                        Case{"/hello", 200, false}}) {
    SCOPED_TRACE(c.path);
    const HttpResponse response = Await(client, client.Send(HttpRequest::Get(server.Url(c.path))));
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.httpError, c.httpError);
    EXPECT_FALSE(response.networkFailure);
  }
}

TEST_F(HttpClientTest, RefusedPortIsANetworkFailure) {
  const std::string url = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/v2/play";
  const HttpResponse response = Await(client, client.Send(HttpRequest::Post(url)));
  EXPECT_TRUE(response.networkFailure);
  EXPECT_FALSE(response.httpError);
  // Status 0 stands for no reply at all, which keeps it apart from any status a server sends.
  EXPECT_EQ(response.status, 0);
  EXPECT_TRUE(response.body.empty());
  EXPECT_FALSE(response.failureReason.empty());
}

TEST_F(HttpClientTest, UnusableAddressesFailWithoutAReply) {
  for (const char* url : {"not a url", "file:///etc/passwd", ""}) {
    SCOPED_TRACE(url);
    const HttpResponse response = Await(client, client.Send(HttpRequest::Get(url)));
    EXPECT_TRUE(response.networkFailure);
    EXPECT_TRUE(response.body.empty());
  }
}

TEST(HttpClientTimeouts, SlowReplyTimesOutAsANetworkFailure) {
  LoopbackServer server;
  // The handler sleeps for 1 s, ten times the 100 ms allowed here, so the reply can't arrive in
  // time.
  HttpClient client(HttpClient::Timeouts{1s, 100ms});
  const HttpResponse response = Await(client, client.Send(HttpRequest::Get(server.Url("/slow"))));
  EXPECT_TRUE(response.networkFailure);
  EXPECT_EQ(response.status, 0);
}

TEST_F(HttpClientTest, AbandonedRequestIsCancelled) {
  auto pending = client.Send(HttpRequest::Get(server.Url("/slow")));
  EXPECT_EQ(client.ActiveCount(), 1u);
  // Letting go of the caller's pointer is the whole cancellation; the next Poll drops the request,
  // long before the slow reply is due.
  pending.reset();
  client.Poll();
  EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, LogShowsThePathButNoSecrets) {
  // The process id keeps test runs going on at the same time out of each other's log.
  const auto log = std::filesystem::temp_directory_path() / ("brisko-net-log-" + std::to_string(::getpid()) + ".txt");
  SetLogFile(log.string());
  SetLogQuiet(false);
  // One marker each in the query, a form field and a header, so a leak can be traced to its
  // source.
  HttpRequest request = HttpRequest::Post(server.Url("/form?session_id=query-secret"), {{"score", "pin-secret"}});
  request.headers.push_back({"Authorization", "token-secret"});
  Await(client, client.Send(request));
  SetLogFile("");
  SetLogQuiet(true);

  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(log);
  const std::string logged = text.str();
  // Shows that the request was logged at all; without this, an empty log would pass the checks
  // below.
  EXPECT_NE(logged.find("POST /form"), std::string::npos) << logged;
  for (const char* secret : {"query-secret", "pin-secret", "token-secret"}) {
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in " << logged;
  }
}

// A service call as the game makes one: a task that sends, waits, then reads.
class Caller : public Behaviour {
 public:
  std::string url;
  std::string reply;
  void Start() override { StartTask(Call()); }

 private:
  // The coroutine holds the pending request across the wait, since a request whose last pointer is
  // gone gets cancelled.
  Task Call() {
    auto pending = GameHttp().Send(HttpRequest::Get(url));
    co_await WaitFor(pending);
    reply = pending->Response().body;
  }
};

TEST(GameHttp, TheEnginesFrameMovesTheGamesRequestsOn) {
  LoopbackServer server;
  // Clears any client left by an earlier test, so this one starts afresh.
  InstallGameHttp(nullptr);
  Engine engine;
  HttpPolling polling;
  engine.AddModule(polling);
  Caller* caller = nullptr;
  engine.scenes().Register(0, "Net", [&](Scene& scene) {
    caller = &scene.CreateObject("Caller").AddComponent<Caller>();
    caller->url = server.Url("/hello");
  });
  engine.scenes().LoadNow(0);
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  // An empty reply means not finished yet, which works because /hello answers with at least "hi ".
  while (caller->reply.empty() && std::chrono::steady_clock::now() < deadline) {
    engine.Frame(1.0f / 60);
    std::this_thread::sleep_for(1ms);
  }
  // The task sends no X-Probe header, so nothing follows the space.
  EXPECT_EQ(caller->reply, "hi ");
  engine.Shutdown();
  InstallGameHttp(nullptr);  // closes its connection before the server stops
}

}  // namespace
}  // namespace brisko
