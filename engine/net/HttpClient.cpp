/*
 * Runs HTTP transfers on one background thread around a libcurl multi handle. Send registers a
 * pending request under a new id and queues a job; the thread starts it, drives it and publishes a
 * reply under the same id; Poll then matches replies to pending requests on the caller's side.
 * Replies are therefore delivered only while someone calls Poll or AwaitAll. The id is all that
 * links the two sides, so a cancel may arrive for a transfer that has already ended.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace brisko {
namespace {

// Global set-up has to happen once per process, however many clients are built.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The path of a URL without its query: the only part of a request the log sees.
std::string PathForLog(const std::string& url) {
  // Stays as the answer when the address does not parse. Otherwise the query is left out: a path
  // of /a/b?x=1 is logged as /a/b.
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

// Escapes names and values but not the separators: a="x y" and b="1&2" become a=x%20y&b=1%262.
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

// libcurl calls this once for each piece of a reply. Returning anything but the full byte count
// would abort the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

const char* MethodName(HttpRequest::Method method) { return method == HttpRequest::Method::kPost ? "POST" : "GET"; }

}  // namespace

// The transfers' thread and what it shares with the main thread. Only the
// thread touches libcurl's handles; the main thread hands requests in and
// takes replies out through the queues.
struct HttpClient::Worker {
  struct Job {
    std::uint64_t id;
    HttpRequest request;
  };
  struct Done {
    std::uint64_t id;
    HttpResponse response;
    long elapsedMillis;
  };
  struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::chrono::steady_clock::time_point started;
    // The easy handle goes first because it still refers to the header list.
    ~Transfer() {
      if (easy) curl_easy_cleanup(easy);
      curl_slist_free_all(headers);
    }
  };

  explicit Worker(Timeouts t) : timeouts(t) {
    InitCurlOnce();
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
  }
  // Shutdown order matters: the flag is set under the lock, the wakeup ends a waiting poll, and
  // the join leaves this thread alone with the handles. Easy handles must then leave the multi
  // handle before either is cleaned up.
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    curl_multi_wakeup(multi);
    thread.join();
    for (auto& transfer : transfers) curl_multi_remove_handle(multi, transfer->easy);
    transfers.clear();
    curl_multi_cleanup(multi);
  }

  void Submit(std::uint64_t id, HttpRequest request) {
    {
      std::lock_guard lock(mutex);
      jobs.push_back({id, std::move(request)});
    }
    // A wakeup sent while the thread is not yet polling makes its next poll return at once, so a
    // job does not sit out the 1000 ms timeout.
    curl_multi_wakeup(multi);
  }
  void Cancel(std::uint64_t id) {
    {
      std::lock_guard lock(mutex);
      cancels.push_back(id);
    }
    curl_multi_wakeup(multi);
  }
  std::vector<Done> TakeFinished() {
    std::lock_guard lock(mutex);
    // Empties the queue in one step, so the lock is free again while the caller works through the
    // replies.
    return std::exchange(finished, {});
  }
  // Waits until a reply is in or `until` has passed.
  void WaitForFinished(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex);
    // The condition also covers a reply that came before the wait began.
    finishedReady.wait_until(lock, until, [this] { return !finished.empty(); });
  }

  void Run() {
    for (;;) {
      std::vector<Job> newJobs;
      std::vector<std::uint64_t> newCancels;
      {
        std::lock_guard lock(mutex);
        if (stop) return;
        // Both queues are taken under one lock and worked off without it, so callers never wait
        // for the network.
        newJobs.swap(jobs);
        newCancels.swap(cancels);
      }
      // Starts come before cancels: a request sent and cancelled within one pass must be in
      // `transfers` for Drop to find it.
      for (Job& job : newJobs) Start(job);
      for (std::uint64_t id : newCancels) Drop(id);
      int running = 0;
      curl_multi_perform(multi, &running);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (transfer) Finish(*transfer, message->data.result);
      }
      // Woken at once by a new request, a cancel or the stop.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
  }

  void Start(Job& job) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->started = std::chrono::steady_clock::now();
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    const HttpRequest& request = job.request;
    bool ok = easy != nullptr && multi != nullptr;
    if (ok) {
      curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      // Keeps libcurl from using signals for timeouts, which do not mix with threads.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
      // Covers the whole transfer, connecting included.
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
      // This pointer and the private one below point into the Transfer, which therefore lives on
      // the heap and keeps its address while the vector grows or shrinks.
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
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
        // The size must be set before the copy, since COPYPOSTFIELDS reads that many bytes. The
        // copy is needed because `body` ends with this block.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
      }
      ok = curl_multi_add_handle(multi, easy) == CURLM_OK;
    }
    if (!ok) {
      HttpResponse failed;
      failed.networkFailure = true;
      failed.failureReason = "could not start the request";
      // A request that could not start still gets a reply, so its pending entry does not stay
      // open. The Transfer frees its handles on return.
      Publish({job.id, std::move(failed), 0});
      return;
    }
    transfers.push_back(std::move(transfer));
  }

  void Finish(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    const long elapsed = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - transfer.started).count());
    if (result == CURLE_OK) curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
    // Success without a status counts as a network failure too. A 404, by contrast, is a complete
    // reply: httpError is set and the body is kept.
    if (result != CURLE_OK || response.status == 0) {
      response.status = 0;
      response.networkFailure = true;
      response.failureReason = result != CURLE_OK ? curl_easy_strerror(result) : "no status in the reply";
    } else {
      response.httpError = response.status >= 400;
      response.body = std::move(transfer.body);
    }
    // Copied out first, because Drop destroys the Transfer that the reference points to.
    const std::uint64_t id = transfer.id;
    Drop(id);
    Publish({id, std::move(response), elapsed});
  }

  void Drop(std::uint64_t id) {
    auto it = std::find_if(transfers.begin(), transfers.end(), [id](const auto& t) { return t->id == id; });
    // Nothing to do for a transfer that has finished or never started.
    if (it == transfers.end()) return;
    curl_multi_remove_handle(multi, (*it)->easy);
    transfers.erase(it);
  }

  void Publish(Done done) {
    {
      std::lock_guard lock(mutex);
      finished.push_back(std::move(done));
    }
    finishedReady.notify_all();
  }

  Timeouts timeouts;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;  // the thread's own

  std::mutex mutex;
  std::condition_variable finishedReady;
  std::vector<Job> jobs;
  std::vector<std::uint64_t> cancels;
  std::vector<Done> finished;
  bool stop = false;

  std::thread thread;  // last: starts once the rest is built
};

HttpClient::HttpClient() : HttpClient(Timeouts{}) {}

HttpClient::HttpClient(Timeouts timeouts) : mWorker(std::make_unique<Worker>(timeouts)) {}

HttpClient::~HttpClient() {
  // The thread is joined first, so no reply can come in while the remaining requests are failed.
  // Replies not yet polled are lost with the worker.
  mWorker.reset();
  mInFlight.FailAll("cancelled");
}

std::shared_ptr<PendingRequest> HttpClient::Send(const HttpRequest& request) {
  const std::uint64_t id = mNextId++;
  auto pending = mInFlight.Add(id, std::string(MethodName(request.method)) + " " + PathForLog(request.url));
  // The worker gets its own copy, so the caller's request need not outlive this call.
  mWorker->Submit(id, request);
  return pending;
}

void HttpClient::Poll() {
  if (mInFlight.Empty()) return;
  // Requests nobody holds any more are cancelled before replies are handed out.
  mInFlight.DropAbandoned([this](std::uint64_t id) { mWorker->Cancel(id); });
  for (Worker::Done& done : mWorker->TakeFinished()) {
    mInFlight.Complete(done.id, std::move(done.response), done.elapsedMillis);
  }
}

// Returns when every request is answered or the bound has passed, whichever comes first; a bound
// of 0 amounts to a single Poll.
void HttpClient::AwaitAll(std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  Poll();
  while (!mInFlight.Empty() && std::chrono::steady_clock::now() < deadline) {
    // One reply ends the wait, so the loop polls and waits again for the rest against the same
    // deadline.
    mWorker->WaitForFinished(deadline);
    Poll();
  }
}

}  // namespace brisko
