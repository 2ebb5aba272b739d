#pragma once
// Shows or hides every object of a list; objects destroyed meanwhile are skipped.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

inline void SetActiveAll(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects) {
    if (GameObject* o = object.get()) o->SetActive(active);
  }
}

}  // namespace cw
