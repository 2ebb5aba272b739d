/*
 * Works out how canvas units map to screen pixels, and resolves sorting order and group
 * interaction by walking up the parents. A nested canvas takes its scale from the topmost one;
 * size, rect and screen matrix are derived from that scale on each call, so they follow the
 * current Screen size. The root's Transform instead keeps what ApplyToTransform last wrote.
 * BottomReserve publishes its height into one value shared by all canvases, which rect() reads.
 */
#include "platform/ui/ui_canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/screen.h"
#include "platform/ui/ui_rect.h"

namespace cw {

CW_REGISTER_COMPONENT(Canvas);
CW_REGISTER_COMPONENT(CanvasGroup);
CW_REGISTER_COMPONENT(RectMask2D);
CW_REGISTER_COMPONENT(BottomReserve);

namespace {
float gBottomReserve = 0.0f;

// Pixels per unit of a default canvas (the reference resolution, matched half-way).
float ReferenceScale() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return std::sqrt((w / 1080.0f) * (h / 1920.0f));
}
}  // namespace

void Canvas::SetBottomReserve(float referenceUnits) noexcept {
  gBottomReserve = std::max(0.0f, referenceUnits);
}

float Canvas::bottomReserve() noexcept {
  return gBottomReserve;
}

void BottomReserve::SetHeight(float height) {
  height_ = height;
  // While disabled the height is only stored; OnEnable publishes it later.
  if (isActiveAndEnabled()) Canvas::SetBottomReserve(height_);
}

void BottomReserve::OnEnable() {
  Canvas::SetBottomReserve(height_);
}

void BottomReserve::OnDisable() {
  Canvas::SetBottomReserve(0.0f);
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
  ApplyToTransform();
}

bool Canvas::isRootCanvas() const {
  for (const GameObject* go = gameObject().parent(); go != nullptr; go = go->parent()) {
    if (go->GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* go = gameObject().parent(); go != nullptr; go = go->parent()) {
    if (const Canvas* c = go->GetComponent<Canvas>()) root = c;
  }
  return *root;
}

int Canvas::effectiveSortingOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  // The nearest overriding ancestor wins, since this canvas is drawn as part of that one's tree.
  for (const GameObject* go = gameObject().parent(); go != nullptr; go = go->parent()) {
    if (const Canvas* c = go->GetComponent<Canvas>(); c != nullptr && c->overrideSorting) {
      return c->sortingOrder;
    }
  }
  return rootCanvas().sortingOrder;
}

float Canvas::scale() const {
  const Canvas& root = rootCanvas();
  if (&root != this) return root.scale();
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  const float logW = std::log2(w / referenceResolution.x);
  const float logH = std::log2(h / referenceResolution.y);
  // Blending logarithms makes the mix geometric: at 1080 x 3840 with match 0.5, logW is 0 and logH
  // is 1, giving 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::size() const {
  const float s = scale();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Rect Canvas::rect() const {
  const Vec2 sz = size();
  Rect r{-sz.x * 0.5f, -sz.y * 0.5f, sz.x, sz.y};
  if (fitSafeArea && gBottomReserve > 0.0f && isRootCanvas()) {
    // Converts the reserve to pixels, then to this canvas's units: on a 2160 x 3840 screen a
    // reserve of 160 is 320 units at scale 1, but 160 at scale 2. The cap at half the height keeps
    // the rect from turning negative.
    const float inset = std::min(sz.y * 0.5f, gBottomReserve * ReferenceScale() / scale());
    // Raising y and shrinking the height by the same amount leaves the top edge in place.
    r.y += inset;
    r.height -= inset;
  }
  return r;
}

Mat4 Canvas::screenMatrix() const {
  const float s = scale();
  const Mat4 m =
      glm::translate(Mat4(1.0f), Vec3(Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f));
  return glm::scale(m, Vec3(s, s, 1.0f));
}

void Canvas::ApplyToTransform() {
  if (!isRootCanvas()) return;
  Transform& t = transform();
  const float s = scale();
  const Vec3 centre(Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f);
  if (t.parent() == nullptr) {
    t.SetLocalPosition(centre);
    t.SetLocalRotation(glm::identity<Quat>());
    t.SetLocalScale(Vec3(s, s, 1.0f));
    return;
  }
  t.SetPosition(centre);
  t.SetRotation(glm::identity<Quat>());
  // Scale is set locally, so the parent's is divided out; a near-zero parent scale skips the
  // division.
  const Vec3 above = t.parent()->lossyScale();
  auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : a; };
  t.SetLocalScale(Vec3(divide(s, above.x), divide(s, above.y), 1.0f));
}

void RectMask2D::Awake() {
  RectTransform::Of(gameObject());
}

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* go = &object; go != nullptr; go = go->parent()) {
    bool stop = false;
    for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable) return false;
      // The walk ends only after this object's remaining groups are checked, as one of them may
      // still forbid interaction. A disabled group neither forbids nor ends it.
      if (group->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace cw
