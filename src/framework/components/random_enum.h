#pragma once
// A uniformly random value of an enumeration whose values run 0, 1, ..., kCount - 1.

#include "platform/base/random.h"

namespace cw::qel::utility {

template <class T, int kCount>
class RandomEnum {
  static_assert(kCount > 0, "an enumeration needs at least one value");

 public:
  static T Get() { return static_cast<T>(Random::Range(0, kCount)); }
};

}  // namespace cw::qel::utility
