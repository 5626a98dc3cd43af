#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace tapyard {

void OnEndOfRun(std::function<void()> forget);
// Forgets every PerRun value, the last one used first.
void EndRun();

// A value that lasts for one run of the program and starts afresh with each new Application.
//   static inline PerRun<bool> IsRestart{false};
template <class T>
class PerRun {
 public:
  PerRun() : make_([] { return std::make_unique<T>(); }) {}
  explicit PerRun(T first) : make_([first] { return std::make_unique<T>(first); }) {}

  T& operator*() { return value_ ? *value_ : Begin(); }
  T* operator->() { return &**this; }

 private:
  T& Begin() {
    value_ = make_();
    OnEndOfRun([this] { value_.reset(); });
    return *value_;
  }

  std::function<std::unique_ptr<T>()> make_;
  std::unique_ptr<T> value_;
};

}  // namespace tapyard
