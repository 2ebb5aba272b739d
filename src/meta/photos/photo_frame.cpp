/*
 * Shows one picture on a frame, either through a sprite renderer or through one material slot of a
 * mesh. The candle and lock setters set the lock flag and then share the sprite overload of
 * SetPicture, which also records the texture now shown. Separately, the frame glides between a
 * given pose and the one it had when it woke.
 */
#include "meta/photos/photo_frame.h"

#include "framework/accessibility/accessibility.h"
#include "framework/components/material_change_utility.h"
#include "framework/components/texture_utility.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(PhotoFrame);

namespace {
// One flash of the flash ease runs from the start to the end once, so the frame arrives.
constexpr float kOneFlash = 1.0f;
}  // namespace

void PhotoFrame::Awake() {
  // World position and rotation are captured here, so a wall moved later does not move the pose
  // its frames return to.
  _startTransformData = TransformData(transform());
}

void PhotoFrame::OnDestroy() {
  _shown.reset();
}

void PhotoFrame::SetPicture(std::shared_ptr<Sprite> sprite) {
  // Read before the sprite is moved into the renderer below; after that move the local pointer is
  // empty.
  _shown = sprite ? sprite->texture : nullptr;
  if (isSprite) {
    if (SpriteRenderer* r = spriteRenderer.get()) r->sprite = std::move(sprite);
    return;
  }
  Renderer* renderer = meshRenderer.get();
  if (renderer == nullptr) return;
  const auto& slots = renderer->sharedMaterials();
  // The default slot 2 needs a renderer with at least three materials, the third one set.
  if (targetMaterialIndex < 0 || targetMaterialIndex >= static_cast<int>(slots.size()) ||
      !slots[static_cast<std::size_t>(targetMaterialIndex)]) {
    Debug::LogWarning(
        "Photo frame has no picture material in slot " + std::to_string(targetMaterialIndex), this);
    return;
  }
  std::shared_ptr<Material> picture =
      renderer->materials()[static_cast<std::size_t>(targetMaterialIndex)];
  picture->SetMainTexture(_shown);
  qel::render::MaterialChangeUtility::ChangeInstanceMaterial(*renderer, targetMaterialIndex,
                                                             picture);
}

void PhotoFrame::SetPicture(std::shared_ptr<Texture2D> texture) {
  SetPicture(qel::render::TextureUtility::ToSprite(std::move(texture)));
}

void PhotoFrame::SetCandlePicture(std::shared_ptr<Texture2D> texture) {
  IsLocked = false;
  SetPicture(std::move(texture));
}

void PhotoFrame::SetLockPicture() {
  IsLocked = true;
  SetPicture(lockSprite);
}

void PhotoFrame::AnimateTo(const TransformData& target, float seconds) {
  // A frame sent back halfway through its glide would otherwise be pulled by two sets of tweens.
  Tweens::Kill(transform());
  seconds = Accessibility::MotionSeconds(seconds);
  DOMove(transform(), target.position, seconds).SetEase(Ease::Flash, kOneFlash);
  DORotateQuaternion(transform(), target.rotation, seconds).SetEase(Ease::Flash, kOneFlash);
}

void PhotoFrame::AnimateToStartTransform(float seconds) {
  AnimateTo(_startTransformData, seconds);
}

}  // namespace cw
