#pragma once

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/gateways/GatewayPool.h"
#include "server/http/Asio.h"

namespace brisko {

// Thrown at the co_await when the gateway was not asked (its queue was
// full) or gave no answer within its pool's timeout.
class GatewayUnavailable : public std::runtime_error {
 public:
  GatewayUnavailable(const GatewayPool& pool, GatewayOutcome outcome)
      : std::runtime_error("the " + pool.Name() + " gateway " +
                           (outcome == GatewayOutcome::Busy ? "is busy" : "did not answer in time")),
        mOutcome(outcome) {}
  // Busy: the call never reached the gateway.
  [[nodiscard]] bool Busy() const { return mOutcome == GatewayOutcome::Busy; }

 private:
  GatewayOutcome mOutcome;
};

// Runs `work` (Result()) on the gateway's pool and resumes the awaiting
// coroutine, on its own executor, with the result; `isRefusal(result)` says
// whether the gateway answered no, for the counters. Throws
// GatewayUnavailable when the pool is full (at once) or the answer takes
// longer than the pool's timeout; a call already running then finishes on
// the pool, unseen, and one still queued is not made. An exception thrown
// by `work` is thrown at the co_await.
//
// Pass `work` as a named variable: GCC 12 destroys temporaries inside a
// co_await expression twice.
template <class Result, class Work, class IsRefusal>
asio::awaitable<Result> AwaitGateway(GatewayPool& pool, const Work& work, const IsRefusal& isRefusal) {
  struct Call {
    explicit Call(const asio::any_io_executor& executor) : timer(executor) {}
    std::mutex mutex;
    bool finished = false;
    bool abandoned = false;
    std::exception_ptr error;
    std::optional<Result> result;
    asio::steady_timer timer;
  };
  const asio::any_io_executor executor = co_await asio::this_coro::executor;
  auto call = std::make_shared<Call>(executor);
  const auto started = std::chrono::steady_clock::now();
  const auto deadline = started + pool.Timeout();
  call->timer.expires_at(deadline);
  const bool queued = pool.TryPost([&pool, call, work, isRefusal, started, executor] {
    {
      std::lock_guard lock(call->mutex);
      if (call->abandoned) return;  // its caller gave up while it waited: not sent at all
    }
    std::exception_ptr error;
    std::optional<Result> result;
    GatewayOutcome outcome = GatewayOutcome::Ok;
    try {
      result = work();
      if (isRefusal(*result)) outcome = GatewayOutcome::Refused;
    } catch (...) {
      error = std::current_exception();
      outcome = GatewayOutcome::Failed;
    }
    std::lock_guard lock(call->mutex);
    if (call->abandoned) return;  // counted as a timeout by the caller
    pool.Record(outcome,
                std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started));
    call->finished = true;
    call->error = error;
    call->result = std::move(result);
    // The timer is the caller's: cancelled on its own executor.
    asio::post(executor, [call] { call->timer.cancel(); });
  });
  if (!queued) throw GatewayUnavailable(pool, GatewayOutcome::Busy);
  for (;;) {
    boost::system::error_code cancelled;  // the answer came
    co_await call->timer.async_wait(asio::redirect_error(asio::use_awaitable, cancelled));
    std::lock_guard lock(call->mutex);
    if (call->finished) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      call->abandoned = true;
      pool.Record(GatewayOutcome::Timeout, std::chrono::duration_cast<std::chrono::microseconds>(pool.Timeout()));
      throw GatewayUnavailable(pool, GatewayOutcome::Timeout);
    }
  }
  if (call->error) std::rethrow_exception(call->error);
  co_return std::move(*call->result);
}

// The same, for a gateway whose every answer counts as Ok.
template <class Result, class Work>
asio::awaitable<Result> AwaitGateway(GatewayPool& pool, const Work& work) {
  const auto never = [](const Result&) { return false; };
  co_return co_await AwaitGateway<Result>(pool, work, never);
}

}  // namespace brisko
