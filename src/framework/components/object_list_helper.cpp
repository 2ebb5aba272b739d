/*
 * Both overloads walk the list in order and skip null entries, so a list may hold empty slots. An
 * empty list does nothing.
 */
#include "framework/components/object_list_helper.h"

namespace cw::qel::utility {

void ObjectListHelper::SetActive(const std::vector<Ref<GameObject>>& objects, bool isActive) {
  for (const Ref<GameObject>& object : objects) {
    if (GameObject* go = object.get()) go->SetActive(isActive);
  }
}

void ObjectListHelper::SetActive(const std::vector<GameObject*>& objects, bool isActive) {
  for (GameObject* go : objects) {
    if (go != nullptr) go->SetActive(isActive);
  }
}

}  // namespace cw::qel::utility
