/*
 * Raises a dialog's canvas above the game's and keeps a shade image behind its content. Make sets
 * up the canvas and shade, and LateUpdate then refits the shade every frame. Enabling a dialog
 * stamps it from a shared counter, and Top compares those stamps to find the latest one.
 */
#include "platform/ui/ui_modal.h"

#include <cmath>

#include "platform/core/screen.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_sprites.h"

namespace cw {

CW_REGISTER_COMPONENT(ModalDialog);

ModalDialog& ModalDialog::Make(GameObject& dialog, Color shade) {
  RectTransform::Of(dialog);
  Canvas* canvas = dialog.GetComponent<Canvas>();
  if (canvas == nullptr) canvas = &dialog.AddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
  RectTransform& rect = RectTransform::Create("Modal Shade", &dialog.transform());
  // Later siblings are hit and drawn above earlier ones, so the shade must come first or it would
  // cover the dialog's content.
  rect.transform().SetAsFirstSibling();
  Image& image = rect.gameObject().AddComponent<Image>();
  image.sprite = UiSprites::WhitePixel();
  image.color = shade;
  image.raycastTarget = true;
  ModalDialog& modal = dialog.AddComponent<ModalDialog>();
  modal.shade_ = Ref<Image>(image);
  modal.FitShade();
  return modal;
}

Image* ModalDialog::shade() const {
  return shade_.get();
}

namespace {
std::uint64_t gShownCount = 0;
}  // namespace

void ModalDialog::OnEnable() {
  // Hiding and showing a dialog again gives it a new, higher number, so it becomes the top one.
  shownOrder_ = ++gShownCount;
  FitShade();
}

ModalDialog* ModalDialog::Top() {
  ModalDialog* top = nullptr;
  for (ModalDialog* d : FindObjectsOfType<ModalDialog>()) {
    if (!d->isActiveAndEnabled()) continue;
    if (top == nullptr || d->shownOrder_ > top->shownOrder_) top = d;
  }
  return top;
}

void ModalDialog::LateUpdate() {
  // The dialog may move, scale in or the window change size: the shade keeps
  // covering the whole screen.
  FitShade();
}

void ModalDialog::FitShade() {
  if (!shade_) return;
  RectTransform& rect = RectTransform::Of(shade_->gameObject());
  const Transform* parent = rect.transform().parent();
  if (parent == nullptr) return;
  const Vec3 scale = parent->lossyScale();
  // A dialog scaling in from zero would cause a division by zero, so the shade keeps its last size
  // until the scale grows.
  if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  // With equal anchors the size delta is the size itself. Dividing cancels the parent's scale:
  // 1920 pixels at scale 1.5 need 1280 units.
  rect.SetSizeDelta(Vec2(w / std::abs(scale.x), h / std::abs(scale.y)));
  rect.transform().SetPosition(Vec3(w * 0.5f, h * 0.5f, rect.transform().position().z));
}

}  // namespace cw
