#pragma once
// Picks components by the distance of their objects from a point.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw::qel::utility {

class TransformFinder {
 public:
  // Straight-line distance from the component's object to the point.
  template <class T>
  static float Distance(const T& component, Vec3 position) {
    return glm::length(component.transform().position() - position);
  }

  // The component whose object is nearest (the first one wins a tie); nullptr for an empty list.
  template <class T>
  static T* FindNearest(const std::vector<T*>& list, Vec3 position) {
    return Pick(list, position, false);
  }
  template <class T>
  static T* FindFarthest(const std::vector<T*>& list, Vec3 position) {
    return Pick(list, position, true);
  }
  // The `count` nearest (or all, when there are fewer), nearest first.
  template <class T>
  static std::vector<T*> FindNearest(const std::vector<T*>& list, Vec3 position,
                                     std::size_t count) {
    std::vector<T*> sorted = SortByDistance(list, position);
    if (sorted.size() > count) sorted.resize(count);
    return sorted;
  }
  // The `count` farthest, farthest first.
  template <class T>
  static std::vector<T*> FindFarthest(const std::vector<T*>& list, Vec3 position,
                                      std::size_t count) {
    std::vector<T*> sorted = SortByDistance(list, position);
    std::reverse(sorted.begin(), sorted.end());
    // Reversing put later ties first; give equal distances back their list order.
    std::stable_sort(sorted.begin(), sorted.end(), [position](const T* a, const T* b) {
      return Distance(*a, position) > Distance(*b, position);
    });
    if (sorted.size() > count) sorted.resize(count);
    return sorted;
  }
  // A copy sorted nearest first (equal distances keep their list order).
  template <class T>
  static std::vector<T*> SortByDistance(const std::vector<T*>& list, Vec3 position) {
    std::vector<T*> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [position](const T* a, const T* b) {
      return Distance(*a, position) < Distance(*b, position);
    });
    return sorted;
  }

 private:
  template <class T>
  static T* Pick(const std::vector<T*>& list, Vec3 position, bool farthest) {
    T* best = nullptr;
    float bestDistance = 0.0f;
    for (T* item : list) {
      const float d = Distance(*item, position);
      if (best == nullptr || (farthest ? d > bestDistance : d < bestDistance)) {
        best = item;
        bestDistance = d;
      }
    }
    return best;
  }
};

}  // namespace cw::qel::utility
