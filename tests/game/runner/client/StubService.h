#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "tests/support/Waiting.h"

namespace brisko::testing {

// A scripted HTTP server on a free loopback port, for the replies the real
// game service never gives (a body that is not JSON, 451, a forged
// signature). Each path answers what it was told; the handler may build
// its reply from the request (the form fields it carried).
class StubService {
 public:
  struct Reply {
    int status = 200;
    std::string body;
  };
  using Handler = std::function<Reply(const httplib::Request&)>;

  StubService() {
    // Routed (not pre-routed), so a handler sees the request's body.
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      Handler handler;
      {
        std::lock_guard lock(mMutex);
        auto it = mHandlers.find(request.path);
        if (it != mHandlers.end()) handler = it->second;
      }
      const Reply reply = handler ? handler(request) : Reply{404, ""};
      response.status = reply.status;
      response.set_content(reply.body, "application/json");
    };
    mServer.Get(".*", answer);
    mServer.Post(".*", answer);
    mPort = mServer.bind_to_any_port("127.0.0.1");
    mThread = std::thread([this] { mServer.listen_after_bind(); });
    EXPECT_TRUE(brisko::testing::PollUntil([this] { return mServer.is_running(); }, std::chrono::seconds(10),
                                           "the stub server accepting"));
  }
  ~StubService() {
    mServer.stop();
    mThread.join();
  }
  StubService(const StubService&) = delete;
  StubService& operator=(const StubService&) = delete;

  void Answer(const std::string& path, Handler handler) {
    std::lock_guard lock(mMutex);
    mHandlers[path] = std::move(handler);
  }
  void Answer(const std::string& path, int status, std::string body) {
    Answer(path, [status, body = std::move(body)](const httplib::Request&) { return Reply{status, body}; });
  }

  [[nodiscard]] std::string Base() const { return "http://127.0.0.1:" + std::to_string(mPort); }

 private:
  httplib::Server mServer;
  int mPort = 0;
  std::thread mThread;
  std::mutex mMutex;
  std::map<std::string, Handler> mHandlers;
};

}  // namespace brisko::testing
