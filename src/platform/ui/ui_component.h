#pragma once
// Base of the UI's components, so the UI can sort an object's components into
// their roles with one type check each instead of one look-up per role (layout,
// drawing and hit tests visit every element several times a frame).

#include <vector>

#include "platform/core/object.h"

namespace cw {

class RectTransform;
class Canvas;
class CanvasGroup;
class Graphic;
class UiMeshEffect;
class Button;
class LayoutGroup;
class LayoutElement;

enum class UiKind {
  RectTransform,
  Canvas,
  CanvasGroup,
  RectMask2D,
  Graphic,
  MeshEffect,
  Button,
  LayoutGroup,
  LayoutElement,
};

class UiComponent : public Component {
 public:
  virtual UiKind uiKind() const noexcept = 0;

 protected:
  UiComponent() = default;
  UiComponent(const UiComponent&) = default;
};

// The UI roles of one object's live components. Only enabled components count,
// except rectTransform and canvas (a disabled Canvas hides its tree).
struct UiParts {
  RectTransform* rectTransform = nullptr;
  Canvas* canvas = nullptr;    // any, enabled or not
  Graphic* graphic = nullptr;  // the first enabled one: one graphic draws per object
  Button* button = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;
  std::vector<const UiMeshEffect*> effects;  // in component order
  bool mask = false;
  // Canvas groups on the object, folded together.
  bool hasGroup = false;
  float groupAlpha = 1.0f;
  bool groupInteractable = true;
  bool groupBlocksRaycasts = true;
  bool groupIgnoresParents = false;

  static UiParts Of(const GameObject& object);
};

}  // namespace cw
