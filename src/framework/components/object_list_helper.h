#pragma once

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::qel::utility {

class ObjectListHelper {
 public:
  // Activates or deactivates every live object of the list.
  static void SetActive(const std::vector<Ref<GameObject>>& objects, bool isActive);
  static void SetActive(const std::vector<GameObject*>& objects, bool isActive);
};

}  // namespace cw::qel::utility
