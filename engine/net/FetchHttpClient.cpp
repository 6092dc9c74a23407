// HttpClient in the browser: the page's fetch (emscripten_fetch), which runs
// the transfer itself and calls back on the main thread between frames; the
// browser build has no threads. Poll() hands the finished replies to their
// PendingRequests as on the desktop.
#include <emscripten/fetch.h>

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"

namespace brisko {
namespace {

// The path of a URL without its query: the only part of a request the log sees.
std::string PathForLog(const std::string& url) {
  std::string rest = url;
  if (const size_t scheme = rest.find("://"); scheme != std::string::npos) {
    const size_t path = rest.find('/', scheme + 3);
    rest = path == std::string::npos ? "/" : rest.substr(path);
  }
  return rest.substr(0, rest.find_first_of("?#"));
}

// URL-encodes as curl_easy_escape does: all but letters, digits and -._~.
std::string Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string EncodeForm(const std::vector<HttpFormField>& form) {
  std::string body;
  for (const HttpFormField& field : form) {
    if (!body.empty()) body += '&';
    body += Escape(field.name) + '=' + Escape(field.value);
  }
  return body;
}

}  // namespace

struct HttpClient::Worker {
  struct Done {
    std::uint64_t id;
    HttpResponse response;
    long elapsedMillis = 0;
  };
  // What the page's fetch holds until it calls back; it outlives the client
  // when a request is still in flight as the client goes.
  struct Transfer {
    std::shared_ptr<std::vector<Done>> finished;
    std::uint64_t id = 0;
    double started = 0;
    std::string body;
    std::vector<std::string> headerText;
    std::vector<const char*> headers;
    bool abandoned = false;
  };

  explicit Worker(Timeouts t) : timeouts(t) {}

  static void Finish(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    if (!transfer->abandoned) {
      Done done{transfer->id, {}, static_cast<long>(emscripten_get_now() - transfer->started)};
      HttpResponse& r = done.response;
      r.status = fetch->status;
      if (fetch->data != nullptr) r.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
      r.networkFailure = fetch->status == 0;
      r.httpError = fetch->status >= 400;
      if (r.networkFailure) r.failureReason = fetch->statusText[0] != '\0' ? fetch->statusText : "no reply";
      transfer->finished->push_back(std::move(done));
    }
    emscripten_fetch_close(fetch);
    delete transfer;
  }

  void Start(std::uint64_t id, const HttpRequest& request) {
    auto* transfer = new Transfer{finished, id, emscripten_get_now(), {}, {}, {}, false};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    const bool post = request.method == HttpRequest::Method::kPost;
    std::strcpy(attr.requestMethod, post ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(timeouts.total.count());
    for (const HttpHeader& h : request.headers) {
      transfer->headerText.push_back(h.name);
      transfer->headerText.push_back(h.value);
    }
    if (post) {
      transfer->body = EncodeForm(request.form);
      // The form's type, unless the caller named one (a second would be joined to it).
      const bool typed = std::any_of(request.headers.begin(), request.headers.end(), [](const HttpHeader& h) {
        return strcasecmp(h.name.c_str(), "Content-Type") == 0;
      });
      if (!typed) {
        transfer->headerText.push_back("Content-Type");
        transfer->headerText.push_back("application/x-www-form-urlencoded");
      }
      attr.requestData = transfer->body.data();
      attr.requestDataSize = transfer->body.size();
    }
    for (const std::string& text : transfer->headerText) transfer->headers.push_back(text.c_str());
    transfer->headers.push_back(nullptr);
    attr.requestHeaders = transfer->headers.data();
    attr.userData = transfer;
    attr.onsuccess = Finish;
    attr.onerror = Finish;
    live[id] = transfer;
    emscripten_fetch(&attr, request.url.c_str());
  }

  // The reply is dropped when it comes; the fetch itself runs out.
  void Cancel(std::uint64_t id) {
    if (auto it = live.find(id); it != live.end()) {
      it->second->abandoned = true;
      live.erase(it);
    }
  }

  std::vector<Done> TakeFinished() {
    std::vector<Done> done;
    done.swap(*finished);
    for (const Done& d : done) live.erase(d.id);
    return done;
  }

  Timeouts timeouts;
  std::shared_ptr<std::vector<Done>> finished = std::make_shared<std::vector<Done>>();
  std::unordered_map<std::uint64_t, Transfer*> live;
};

HttpClient::HttpClient() : HttpClient(Timeouts{}) {}

HttpClient::HttpClient(Timeouts timeouts) : mWorker(std::make_unique<Worker>(timeouts)) {}

HttpClient::~HttpClient() {
  for (auto& [id, transfer] : mWorker->live) transfer->abandoned = true;
  mInFlight.FailAll("the HTTP client closed");
}

std::shared_ptr<PendingRequest> HttpClient::Send(const HttpRequest& request) {
  const std::uint64_t id = mNextId++;
  auto pending = mInFlight.Add(id, std::string(request.method == HttpRequest::Method::kPost ? "POST" : "GET") + " " +
                                       PathForLog(request.url));
  mWorker->Start(id, request);
  return pending;
}

void HttpClient::Poll() {
  if (mInFlight.Empty()) return;
  mInFlight.DropAbandoned([this](std::uint64_t id) { mWorker->Cancel(id); });
  for (Worker::Done& done : mWorker->TakeFinished()) {
    mInFlight.Complete(done.id, std::move(done.response), done.elapsedMillis);
  }
}

// The page cannot block: the replies come between frames, and a wait here
// only takes those already in.
void HttpClient::AwaitAll(std::chrono::milliseconds /*bound*/) { Poll(); }

}  // namespace brisko
