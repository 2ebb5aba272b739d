#pragma once

#include <vector>

#include "platform/core/object.h"

namespace cw::qel::utility {

class InterfaceUtility {
 public:
  // Every component of the loaded scenes (on active objects) that implements T.
  template <class T>
  static std::vector<T*> FindInterface() {
    std::vector<T*> out;
    for (Component* c : FindObjectsOfType<Component>()) {
      if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
  }
};

}  // namespace cw::qel::utility
