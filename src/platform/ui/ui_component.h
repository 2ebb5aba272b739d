#pragma once
// Base of the UI's components, so the UI can sort an object's components into
// their roles with one type check each instead of one look-up per role (layout,
// drawing and hit tests visit every element several times a frame).

#include <array>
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

// An object's mesh effects in component order: the first few kept inline, so looking an
// object's parts up every frame allocates nothing; more than that go to `more`.
class UiEffectList {
 public:
  void push_back(const UiMeshEffect* effect) {
    if (inlineCount_ < inline_.size()) {
      inline_[inlineCount_++] = effect;
    } else {
      more_.push_back(effect);
    }
  }
  bool empty() const noexcept { return inlineCount_ == 0; }
  std::size_t size() const noexcept { return inlineCount_ + more_.size(); }
  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < inlineCount_; ++i) f(inline_[i]);
    for (const UiMeshEffect* effect : more_) f(effect);
  }

 private:
  std::array<const UiMeshEffect*, 4> inline_{};
  std::size_t inlineCount_ = 0;
  std::vector<const UiMeshEffect*> more_;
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
  UiEffectList effects;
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
