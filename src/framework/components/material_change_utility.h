#pragma once
// Replacing one material slot of a renderer.

#include <memory>

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace cw::qel::render {

class MaterialChangeUtility {
 public:
  // Slot `index` of the shared list. An index outside the list is ignored with a warning.
  static void ChangeSharedMaterial(Renderer& renderer, int index,
                                   std::shared_ptr<Material> material);
  // Slot `index` of the renderer's own list (the other slots become its own copies).
  static void ChangeInstanceMaterial(Renderer& renderer, int index,
                                     std::shared_ptr<Material> material);
};

}  // namespace cw::qel::render
