/*
 * Both methods replace a slot the same way: take the renderer's material list, check the index,
 * swap one entry and hand the whole list back. They differ in the list they start from, the shared
 * one or the renderer's own.
 */
#include "framework/components/material_change_utility.h"

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace cw::qel::render {
namespace {

// The sign test comes first because a negative index cast to size_t would turn into a huge number.
// With a count of 2, indexes 0 and 1 pass, while -1 and 2 log a warning and return false.
bool ValidSlot(const Renderer& renderer, int index, std::size_t count) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
  Debug::LogWarning("Material slot " + std::to_string(index) + " does not exist", &renderer);
  return false;
}

}  // namespace

void MaterialChangeUtility::ChangeSharedMaterial(Renderer& renderer, int index,
                                                 std::shared_ptr<Material> material) {
  std::vector<std::shared_ptr<Material>> list = renderer.sharedMaterials();
  if (!ValidSlot(renderer, index, list.size())) return;
  list[static_cast<std::size_t>(index)] = std::move(material);
  renderer.SetSharedMaterials(std::move(list));
}

void MaterialChangeUtility::ChangeInstanceMaterial(Renderer& renderer, int index,
                                                   std::shared_ptr<Material> material) {
  std::vector<std::shared_ptr<Material>> list = renderer.materials();
  if (!ValidSlot(renderer, index, list.size())) return;
  list[static_cast<std::size_t>(index)] = std::move(material);
  // The list now holds this renderer's copies and the new material, none shared with others.
  renderer.SetSharedMaterials(std::move(list));
}

}  // namespace cw::qel::render
