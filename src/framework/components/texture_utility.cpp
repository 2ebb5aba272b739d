/*
 * Reads a render texture back, makes its pixels opaque, builds a texture from them and wraps that
 * in a sprite. A failed read-back gives nullptr, which the sprite overloads pass along.
 */
#include "framework/components/texture_utility.h"

#include "platform/render/render_capture.h"

namespace cw::qel::render {

std::shared_ptr<Texture2D> TextureUtility::ToTexture2D(const RenderTexture& renderTexture) {
  CapturedImage image = RenderCapture::Capture(renderTexture);
  if (image.empty()) return nullptr;
  // Alpha is the fourth byte of each RGBA pixel, so the loop touches indexes 3, 7, 11 and so on.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  std::shared_ptr<Texture2D> texture = RenderCapture::ToTexture(image);
  texture->mipmaps = false;
  texture->Apply();
  return texture;
}

std::shared_ptr<Sprite> TextureUtility::ToSprite(const RenderTexture& renderTexture) {
  return ToSprite(ToTexture2D(renderTexture));
}

std::shared_ptr<Sprite> TextureUtility::ToSprite(std::shared_ptr<Texture2D> texture) {
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(texture);
  // The rect is in pixels, while the pivot is a fraction of it: a 64 by 32 texture gives (0, 0,
  // 64, 32).
  sprite->rect =
      Vec4(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  sprite->pivot = Vec2(0.5f, 0.5f);
  return sprite;
}

}  // namespace cw::qel::render
