/*
 * Runs HTTP requests side by side on one libcurl multi handle without threads of its own. Send()
 * prepares a Transfer, adds it to the multi handle and returns a PendingRequest that the caller
 * shares with it. Poll() drops requests that nobody holds, lets libcurl move the data and passes
 * finished transfers to Finish(), which completes the pending request and then removes the
 * transfer. Nothing goes over the network between polls, so a caller must keep polling, or use
 * AwaitAll(), to get replies.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/log/Log.h"

namespace brisko {
namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// libcurl's global setup must be done before any handle is made, and call_once keeps several
// clients from repeating it.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The path of a URL without its query: the only part of a request the log sees.
std::string PathForLog(const std::string& url) {
  std::string path = "(bad address)";
  CURLU* parsed = curl_url();
  char* part = nullptr;
  if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(parsed, CURLUPART_PATH, &part, 0) == CURLUE_OK) {
    path = part;
  }
  curl_free(part);
  curl_url_cleanup(parsed);
  return path;
}

// Escapes names and values separately, so that separators inside them stay data: a = "x y" and b =
// "1&2" become "a=x%20y&b=1%262".
std::string EncodeForm(CURL* easy, const std::vector<HttpFormField>& form) {
  std::string body;
  auto append = [&](const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    if (escaped) body += escaped;
    curl_free(escaped);
  };
  for (const HttpFormField& field : form) {
    if (!body.empty()) body += '&';
    append(field.name);
    body += '=';
    append(field.value);
  }
  return body;
}

// libcurl may call this many times for one reply, so it appends. Returning anything but the number
// of bytes offered would abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

const char* MethodName(HttpRequest::Method method) {
  return method == HttpRequest::Method::kPost ? "POST" : "GET";
}

}  // namespace

// Owns all that one request needs while in flight. It lives on the heap and stays at one address,
// because libcurl holds raw pointers to it and to its body.
struct HttpClient::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string logLine;  // "POST /v2/play"
  std::shared_ptr<PendingRequest> pending;
  std::chrono::steady_clock::time_point started;

  ~Transfer() {
    // The easy handle goes first, since it still refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

HttpClient::HttpClient() : HttpClient(Timeouts{}) {}

HttpClient::HttpClient(Timeouts timeouts) : mTimeouts(timeouts) {
  InitCurlOnce();
  mMulti = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (auto& transfer : mTransfers) {
    // Handles must leave the multi handle before they are cleaned up. Completing each request lets
    // whoever waits on it see an end instead of waiting forever.
    curl_multi_remove_handle(Multi(mMulti), transfer->easy);
    HttpResponse cancelled;
    cancelled.networkFailure = true;
    cancelled.failureReason = "cancelled";
    transfer->pending->Complete(std::move(cancelled));
  }
  mTransfers.clear();
  if (mMulti) curl_multi_cleanup(Multi(mMulti));
}

std::shared_ptr<PendingRequest> HttpClient::Send(const HttpRequest& request) {
  auto pending = std::make_shared<PendingRequest>();
  auto transfer = std::make_unique<Transfer>();
  transfer->pending = pending;
  transfer->logLine = std::string(MethodName(request.method)) + " " + PathForLog(request.url);
  transfer->started = std::chrono::steady_clock::now();
  transfer->easy = curl_easy_init();

  CURL* easy = transfer->easy;
  bool ok = easy != nullptr && mMulti != nullptr;
  if (ok) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(mTimeouts.connect.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(mTimeouts.total.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    // Lets Poll() get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    for (const HttpHeader& header : request.headers) {
      const std::string line = header.name + ": " + header.value;
      transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // Without this libcurl would add "Expect: 100-continue" to larger forms.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (request.method == HttpRequest::Method::kPost) {
      const std::string body = EncodeForm(easy, request.form);
      // The size is set before the copy, so libcurl takes exactly that many bytes. It has to copy,
      // because the local body is gone before the first Poll().
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    ok = curl_multi_add_handle(Multi(mMulti), easy) == CURLM_OK;
  }
  // The transfer has not joined mTransfers here, so it is freed on return, while the caller still
  // gets a completed request.
  if (!ok) {
    LogWarn("HTTP " + transfer->logLine + " could not start");
    HttpResponse failed;
    failed.networkFailure = true;
    failed.failureReason = "could not start the request";
    pending->Complete(std::move(failed));
    return pending;
  }
  LogInfo("HTTP " + transfer->logLine);
  mTransfers.push_back(std::move(transfer));
  return pending;
}

void HttpClient::Poll() {
  if (mTransfers.empty()) return;

  // A request nobody waits for any more (its task died with its scene).
  for (std::size_t i = mTransfers.size(); i-- > 0;) {
    // A count of one means that only the transfer itself still holds the request. Walking
    // backwards keeps the remaining indexes valid when Remove() erases an entry.
    if (mTransfers[i]->pending.use_count() == 1) {
      LogInfo("HTTP " + mTransfers[i]->logLine + " abandoned");
      Remove(*mTransfers[i]);
    }
  }

  int running = 0;
  curl_multi_perform(Multi(mMulti), &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(mMulti), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value because Finish() removes the handle, after which the message
    // may no longer be read.
    if (transfer) Finish(*transfer, message->data.result);
  }
}

void HttpClient::AwaitAll(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  Poll();
  while (!mTransfers.empty()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    // Sleeps until a socket is active or the time is up, at most 100 ms a turn: with 250 ms left
    // it waits up to 100, with 30 left up to 30. Requests still in flight at the deadline stay
    // there for later polls.
    curl_multi_poll(Multi(mMulti), nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 100)), nullptr);
    Poll();
  }
}

void HttpClient::Finish(Transfer& transfer, int curlResult) {
  HttpResponse response;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - transfer.started)
                           .count();
  if (curlResult == CURLE_OK) {
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  }
  // A network failure means that no HTTP status arrived. A reply such as 404 is an httpError
  // instead and keeps its body, while a 302 is not an error here.
  if (curlResult != CURLE_OK || response.status == 0) {
    response.status = 0;
    response.networkFailure = true;
    response.failureReason = curlResult != CURLE_OK
                                 ? curl_easy_strerror(static_cast<CURLcode>(curlResult))
                                 : "no status in the reply";
    LogInfo("HTTP " + transfer.logLine + " failed: " + response.failureReason);
  } else {
    response.httpError = response.status >= 400;
    response.body = std::move(transfer.body);
    LogInfo("HTTP " + transfer.logLine + " -> " + std::to_string(response.status) + " in " +
            std::to_string(elapsed) + " ms");
  }
  transfer.pending->Complete(std::move(response));
  // This destroys the transfer, so it must come last and nothing may use the reference afterwards.
  Remove(transfer);
}

void HttpClient::Remove(Transfer& transfer) {
  curl_multi_remove_handle(Multi(mMulti), transfer.easy);
  auto it = std::find_if(mTransfers.begin(), mTransfers.end(),
                         [&](const auto& held) { return held.get() == &transfer; });
  if (it != mTransfers.end()) mTransfers.erase(it);
}

}  // namespace brisko
