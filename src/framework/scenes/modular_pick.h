#pragma once
// The bundle loader's list pick: the element at `index` modulo the list length,
// always a valid element for any index (a negative index counts back from the
// end). An empty list has nothing to pick: one error naming `what` is logged and
// the pick is empty, so authoring mistakes show without a division by zero.

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace cw::qel::scenes {

// The position `index` lands on in a list of `count` elements (count > 0).
constexpr std::size_t ModularIndex(long long index, std::size_t count) {
  const long long n = static_cast<long long>(count);
  return static_cast<std::size_t>(((index % n) + n) % n);
}

template <class T>
const T* PickModular(const std::vector<T>& list, long long index, std::string_view what) {
  if (list.empty()) {
    Debug::LogError("Cannot pick from " + std::string(what) + ": the list is empty");
    return nullptr;
  }
  return &list[ModularIndex(index, list.size())];
}

}  // namespace cw::qel::scenes
