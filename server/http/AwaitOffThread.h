#pragma once

#include <exception>
#include <optional>

#include "server/http/Asio.h"

namespace brisko {

// Runs `work` (Result()) on `pool` and resumes the awaiting coroutine, on
// its own executor, with the result: a database read or a remote call
// never holds up a server thread. An exception thrown by `work` is thrown
// at the co_await.
//
// Pass `work` as a named variable: GCC 12 destroys temporaries inside a
// co_await expression twice.
template <class Result, class Work>
auto AwaitOffThread(asio::thread_pool& pool, const Work& work) {
  auto initiate = [&pool](auto handler, Work job) {
    auto home = asio::prefer(asio::get_associated_executor(handler), asio::execution::outstanding_work.tracked);
    asio::post(pool, [handler = std::move(handler), job = std::move(job), home]() mutable {
      std::exception_ptr error;
      std::optional<Result> result;
      try {
        result = job();
      } catch (...) {
        error = std::current_exception();
      }
      asio::post(home, [handler = std::move(handler), error, result = std::move(result)]() mutable {
        handler(error, result ? std::move(*result) : Result{});
      });
    });
  };
  return asio::async_initiate<decltype(asio::use_awaitable), void(std::exception_ptr, Result)>(
      initiate, asio::use_awaitable, work);
}

}  // namespace brisko
