#pragma once

// The two coroutine names that routines need, from wherever the standard library keeps them. The
// library of the web build (libc++ 13) has no <coroutine> yet, only <experimental/coroutine>, whose
// names its compiler (clang 14) uses for C++20 coroutines all the same, with a warning that its next
// version will not.
#if __has_include(<coroutine>)
#include <coroutine>
namespace tapyard {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace tapyard
#else
#include <experimental/coroutine>
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace tapyard {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace tapyard
#endif
