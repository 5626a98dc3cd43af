#pragma once

#include <algorithm>
#include <functional>
#include <iterator>

namespace tapyard {

// The two searches over a whole container that the code makes most often.

template <class Container, class Value>
bool Contains(const Container& container, const Value& value) {
  return std::find(std::begin(container), std::end(container), value) != std::end(container);
}

// The first element whose field (or what a function reads from it) equals the value, or the end.
template <class Container, class Field, class Value>
auto FindBy(Container& container, Field field, const Value& value) {
  return std::find_if(std::begin(container), std::end(container),
                      [&](const auto& element) { return std::invoke(field, element) == value; });
}

}  // namespace tapyard
