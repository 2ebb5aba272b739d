/*
 * Collects tagged objects by walking the hierarchy below each child of the parent in turn.
 */
#include "framework/components/children_helper.h"

namespace cw::qel::utility {

std::vector<GameObject*> ChildrenHelper::GetChildrenWithTag(GameObject& parent,
                                                            std::string_view tag,
                                                            bool includeInactive) {
  std::vector<GameObject*> out;
  // Starting from the children keeps the parent out of the result even when it has the tag.
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    parent.childAt(i).ForEachInHierarchy(
        [&out, tag](GameObject& go) {
          if (go.CompareTag(tag)) out.push_back(&go);
        },
        includeInactive);
  }
  return out;
}

GameObject* ChildrenHelper::GetChildWithTag(GameObject& parent, std::string_view tag) {
  // Gathers every match and keeps the first, so its cost is that of the full walk.
  std::vector<GameObject*> all = GetChildrenWithTag(parent, tag, false);
  return all.empty() ? nullptr : all.front();
}

}  // namespace cw::qel::utility
