#pragma once

#include <utility>

namespace cw::qel::utility {

class DictionaryUtility {
 public:
  // Sets the value under key, adding the key when it is missing.
  template <class Map, class K, class V>
  static void SetOrAdd(Map& map, K&& key, V&& value) {
    map.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
  }
};

}  // namespace cw::qel::utility
