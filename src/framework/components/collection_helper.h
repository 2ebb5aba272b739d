#pragma once
// Small collection operations shared by game components.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <functional>
#include <iterator>
#include <unordered_set>
#include <vector>

#include "platform/base/random.h"

namespace cw::qel::utility {

class CollectionHelper {
 public:
  template <class T>
  static std::vector<T> Copy(const std::vector<T>& list) {
    return list;
  }
  template <class Range>
  static auto ToList(const Range& range) {
    return std::vector<typename Range::value_type>(std::begin(range), std::end(range));
  }
  template <class T>
  static std::unordered_set<T> ToHashSet(const std::vector<T>& list) {
    return std::unordered_set<T>(list.begin(), list.end());
  }
  // Each element as a U (dynamic_cast for pointers; nullptr where it is not a U).
  template <class U, class T>
  static std::vector<U*> Cast(const std::vector<T*>& list) {
    std::vector<U*> out;
    out.reserve(list.size());
    for (T* item : list) out.push_back(dynamic_cast<U*>(item));
    return out;
  }
  template <class T, class F>
  static void ForEach(const std::vector<T>& list, F&& action) {
    for (const T& item : list) action(item);
  }
  // Reference equality: the very same object is in the list.
  template <class T>
  static bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  // The list must not be empty.
  template <class T>
  static const T& GetLast(const std::vector<T>& list) {
    assert(!list.empty());
    return list.back();
  }
  // The element at index modulo the length (a negative index counts back from the end). The
  // list must not be empty.
  template <class T>
  static const T& GetModularItem(const std::vector<T>& list, int index) {
    assert(!list.empty());
    const int n = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((index % n) + n) % n)];
  }
  // Uniform over the list, from the shared random stream. The list must not be empty.
  template <class T>
  static const T& GetRandomItem(const std::vector<T>& list) {
    assert(!list.empty());
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
  }
};

}  // namespace cw::qel::utility
