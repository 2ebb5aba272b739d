#pragma once
// Tagged descendants and list shuffling.

#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/base/random.h"

namespace cw::qel::utility {

class ChildrenHelper {
 public:
  // Every descendant of parent (not parent itself) with the tag, depth first.
  static std::vector<GameObject*> GetChildrenWithTag(GameObject& parent, std::string_view tag,
                                                     bool includeInactive);
  // The first active such descendant, or nullptr.
  static GameObject* GetChildWithTag(GameObject& parent, std::string_view tag);

  // Walks from the last index down to 1 and swaps each element with one at a random index
  // strictly below it, so every element ends in a new place (lists of two or more).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (std::size_t i = list.size(); i-- > 1;) {
      const int j = Random::Range(0, static_cast<int>(i));
      std::swap(list[i], list[static_cast<std::size_t>(j)]);
    }
  }
  // Appends `added` to `main`.
  template <class T>
  static void Sum(std::vector<T>& main, const std::vector<T>& added) {
    main.insert(main.end(), added.begin(), added.end());
  }
};

}  // namespace cw::qel::utility
