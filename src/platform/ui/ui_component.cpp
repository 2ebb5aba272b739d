/*
 * Sorts an object's live UI components into roles in one pass and returns the result as UiParts,
 * whose pointers refer to the components without owning them. A role with a single slot keeps the
 * first match in component order, mesh effects are collected in that order, and canvas groups are
 * merged into one set of values.
 */
#include "platform/ui/ui_component.h"

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"

namespace cw {

UiParts UiParts::Of(const GameObject& object) {
  UiParts parts;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& c = object.componentAt(i);
    if (!c.IsAlive()) continue;
    auto* ui = dynamic_cast<UiComponent*>(&c);
    if (ui == nullptr) continue;
    const UiKind kind = ui->uiKind();
    if (kind == UiKind::RectTransform) {
      if (parts.rectTransform == nullptr) parts.rectTransform = static_cast<RectTransform*>(ui);
      continue;
    }
    if (kind == UiKind::Canvas) {
      if (parts.canvas == nullptr) parts.canvas = static_cast<Canvas*>(ui);
      continue;
    }
    // RectTransform and Canvas are taken before this test, so they are reported even when
    // disabled. Moving the test up would hide a disabled Canvas from callers.
    if (!c.enabled()) continue;
    switch (kind) {
      case UiKind::CanvasGroup: {
        const auto* g = static_cast<const CanvasGroup*>(ui);
        parts.hasGroup = true;
        // Alphas multiply, so groups of 0.5 and 0.4 give 0.2. Interactable and raycast blocking
        // need all groups to agree, while one group is enough to ignore the parents.
        parts.groupAlpha *= g->alpha;
        parts.groupInteractable = parts.groupInteractable && g->interactable;
        parts.groupBlocksRaycasts = parts.groupBlocksRaycasts && g->blocksRaycasts;
        parts.groupIgnoresParents = parts.groupIgnoresParents || g->ignoreParentGroups;
        break;
      }
      case UiKind::RectMask2D:
        parts.mask = true;
        break;
      case UiKind::Graphic:
        if (parts.graphic == nullptr) parts.graphic = static_cast<Graphic*>(ui);
        break;
      case UiKind::MeshEffect:
        parts.effects.push_back(static_cast<const UiMeshEffect*>(ui));
        break;
      case UiKind::Button:
        if (parts.button == nullptr) parts.button = static_cast<Button*>(ui);
        break;
      case UiKind::LayoutGroup:
        if (parts.layoutGroup == nullptr) parts.layoutGroup = static_cast<LayoutGroup*>(ui);
        break;
      case UiKind::LayoutElement:
        if (parts.layoutElement == nullptr) {
          parts.layoutElement = static_cast<LayoutElement*>(ui);
        }
        break;
      default:
        break;
    }
  }
  return parts;
}

}  // namespace cw
