#pragma once

// The coroutine types, from wherever the standard library keeps them: the
// browser build's library still has them only under <experimental/>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace brisko::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace brisko::coro
#else
#include <experimental/coroutine>
namespace brisko::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace brisko::coro
#endif
