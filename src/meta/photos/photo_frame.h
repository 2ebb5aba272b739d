#pragma once
// One picture frame of the photo wall: shows a candle photo, or the lock picture while its
// slot is empty, and can glide to a pose and back.

#include <memory>

#include "meta/photos/transform_data.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"

namespace cw {

class PhotoFrame : public Component {
  CW_COMPONENT(PhotoFrame)
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<Renderer> meshRenderer;
  bool isSprite = false;
  // The mesh renderer's slot that carries the picture.
  int targetMaterialIndex = 2;
  std::shared_ptr<Sprite> lockSprite;
  bool IsLocked = true;

  void SetPicture(std::shared_ptr<Sprite> sprite);
  void SetPicture(std::shared_ptr<Texture2D> texture);
  void SetCandlePicture(std::shared_ptr<Texture2D> texture);
  void SetLockPicture();
  // Glides to the target's world pose (turning the short way round).
  void AnimateTo(const TransformData& target, float seconds);
  void AnimateToStartTransform(float seconds);

  const TransformData& startTransformData() const noexcept { return _startTransformData; }
  // The picture shown now (the lock picture's texture while locked).
  const std::shared_ptr<Texture2D>& shownTexture() const noexcept { return _shown; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TransformData _startTransformData;
  // Held so a replaced photo is released as soon as the frame lets go of it.
  std::shared_ptr<Texture2D> _shown;
};

}  // namespace cw
