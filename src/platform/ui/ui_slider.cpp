/*
 * Turns setter calls and pointer positions into one stored number and shows it by moving the
 * anchors of a fill and a handle. A press or drag becomes a fraction of the slide area, then a
 * value in the range, and from there takes the same constrain, store, redraw and notify steps as
 * SetValue. Both rects are optional. Their placement follows from value, range and direction, so a
 * change to one of these has to end in UpdateVisuals.
 */
#include "platform/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_sprites.h"

namespace cw {

CW_REGISTER_COMPONENT(Slider);

namespace {

Image& AddImage(RectTransform& rt, const std::shared_ptr<Sprite>& sprite, Color color) {
  Image& image = rt.gameObject().AddComponent<Image>();
  image.sprite = sprite;
  image.type = Image::Type::Sliced;
  image.color = color;
  return image;
}

// A child stretched over its parent, inset by `inset` on every side.
RectTransform& Inset(std::string name, Transform* parent, Vec2 inset) {
  RectTransform& rt = RectTransform::Create(std::move(name), parent);
  // The size delta covers both sides: an inset of 3 in a 200 x 20 parent gives -6, so the child is
  // 194 x 14.
  rt.Place(Vec2(0.0f), Vec2(1.0f), -2.0f * inset, Vec2(0.0f));
  return rt;
}

const RectTransform* ParentRect(const RectTransform* child) {
  if (child == nullptr) return nullptr;
  const Transform* parent = child->transform().parent();
  return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

}  // namespace

Slider& Slider::Build(std::string name, Transform* parent, Vec2 size) {
  RectTransform& root = RectTransform::Create(std::move(name), parent);
  root.SetSizeDelta(size);
  const float thickness = std::min(size.x, size.y);
  // The background takes the pointer for the whole slider.
  AddImage(Inset("Background", &root.transform(), Vec2(0.0f)), UiSprites::RoundedRect(),
           Color(0.25f, 0.25f, 0.25f, 1.0f));
  RectTransform& fillArea = Inset("Fill Area", &root.transform(), Vec2(thickness * 0.15f));
  RectTransform& fill = Inset("Fill", &fillArea.transform(), Vec2(0.0f));
  AddImage(fill, UiSprites::RoundedRect(), Color(0.98f, 0.72f, 0.25f, 1.0f)).raycastTarget = false;
  RectTransform& handleArea = Inset("Handle Slide Area", &root.transform(), Vec2(0.0f));
  RectTransform& handle = RectTransform::Create("Handle", &handleArea.transform());
  handle.SetSizeDelta(Vec2(thickness * 1.3f));
  AddImage(handle, UiSprites::Circle(), Color::white()).raycastTarget = false;

  Slider& slider = root.gameObject().AddComponent<Slider>();
  slider.fillRect = &fill;
  slider.handleRect = &handle;
  // The rects are assigned after AddComponent, so this call places them; at the default value 0
  // the fill has no length.
  slider.UpdateVisuals();
  return slider;
}

float Slider::Constrain(float value) const {
  if (!std::isfinite(value)) return value_;
  // Ordering the bounds keeps clamp defined while the minimum is above the maximum, as can happen
  // between two setter calls.
  float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float value, bool notify) {
  const float v = Constrain(value);
  // Compared after constraining: with whole numbers, a drag from 3 to 3.2 redraws nothing and
  // calls no listener.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A swapped one works: min 10, max 0 and value 2.5 give
  // -7.5 / -10 = 0.75.
  if (min_ == max_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetMinValue(float min) {
  if (!std::isfinite(min)) return;
  min_ = min;
  Refit();
}

void Slider::SetMaxValue(float max) {
  if (!std::isfinite(max)) return;
  max_ = max;
  Refit();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Refit();
}

// With range 0..10 and value 8, a new maximum of 5 pulls the value to 5 and notifies; a maximum of
// 20 keeps 8 and silently shrinks the fill from 0.8 to 0.4.
void Slider::Refit() {
  // The fill moves with a new range even when the value stays.
  const float v = Constrain(value_);
  const bool changed = v != value_;
  value_ = v;
  UpdateVisuals();
  if (changed) onValueChanged.Invoke(value_);
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

int Slider::axis() const noexcept {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const noexcept {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

bool Slider::IsInteractable() const {
  if (!interactable || !IsAlive() || !isActiveAndEnabled()) return false;
  return GroupsAllowInteraction(gameObject());
}

void Slider::OnEnable() {
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  // At 0.3 the fill's anchors are (0, 0) and (0.3, 1) left to right, but (0.7, 0) and (1, 1) right
  // to left.
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo(0.0f), hi(1.0f);
    if (reversed()) {
      lo[a] = 1.0f - n;
    } else {
      hi[a] = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo(0.0f), hi(1.0f);
    lo[a] = hi[a] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(lo, hi);
    Vec2 position = handle->anchoredPosition();
    // Clears the offset along the slide axis so the pivot sits on the value; the offset across it
    // is kept.
    position[a] = 0.0f;
    handle->SetAnchoredPosition(position);
  }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  // Along the area the handle (else the fill) moves in, else the slider itself.
  const RectTransform* area = ParentRect(handleRect.get());
  if (area == nullptr) area = ParentRect(fillRect.get());
  if (area == nullptr) area = GetComponent<RectTransform>();
  if (area == nullptr) return;
  Vec2 local;
  if (!area->ScreenPointToLocal(screenPoint, local)) return;
  const Rect r = area->rect();
  const int a = axis();
  // The rect's origin is its pivot, so a 200 wide area with a centred pivot starts at -100: local
  // x 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  const float start = a == 0 ? r.x : r.y;
  const float length = a == 0 ? r.width : r.height;
  if (length <= 0.0f) return;
  float n = std::clamp((local[a] - start) / length, 0.0f, 1.0f);
  if (reversed()) n = 1.0f - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace cw
