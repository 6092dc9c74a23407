#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "server/http/Asio.h"
#include "server/storage/WriteQueue.h"

namespace brisko {

// Runs a transaction body (Result(Connection&)) on the write queue and
// resumes the awaiting coroutine, on its own executor, once the transaction
// committed. The server thread serves other connections meanwhile. `key`
// is whose rows the body writes (see WriteJob): the caller's player id.
//
// Pass the body as a named variable: GCC 12 destroys temporaries inside a
// co_await expression twice.
template <class Result, class Body>
auto AwaitWrite(WriteQueue& queue, std::string key, const Body& body) {
  auto initiate = [&queue](auto handler, Body work, std::string owner) {
    using Handler = decltype(handler);
    // Tracked work keeps the server loop running until the answer is back.
    asio::any_io_executor executor =
        asio::prefer(asio::get_associated_executor(handler), asio::execution::outstanding_work.tracked);
    auto waiting = std::make_shared<Handler>(std::move(handler));
    auto result = std::make_shared<std::optional<Result>>();
    queue.Submit(
        {[work = std::move(work), result](Connection& c) { *result = work(c); },
         [waiting, result](std::exception_ptr error) { (*waiting)(error, error ? Result{} : std::move(**result)); },
         std::move(executor), std::move(owner)});
  };
  return asio::async_initiate<decltype(asio::use_awaitable), void(std::exception_ptr, Result)>(
      initiate, asio::use_awaitable, body, std::move(key));
}

}  // namespace brisko
