/*
 * Awake gives the camera a render texture and disables it. Save then runs CamCapture, turns the
 * texture into a sprite and stores it for GetImage. CamCapture refuses a camera that has no target
 * texture, so Awake has to run with the camera already assigned.
 */
#include "framework/components/render_texture_saver.h"

#include "framework/components/texture_utility.h"
#include "platform/base/log.h"
#include "platform/render/render_capture.h"

namespace cw::qel::render {

CW_REGISTER_COMPONENT(RenderTextureSaver);

namespace {
// The deepest depth buffer render textures offer.
constexpr int kCaptureDepthBits = 24;
}  // namespace

void RenderTextureSaver::Awake() {
  _photos.clear();
  Camera* camera = cam.get();
  if (camera == nullptr) {
    Debug::LogWarning("Render texture saver has no camera", this);
    return;
  }
  // The size is read before the assignment takes effect, so it comes from the target the camera
  // had until now.
  camera->targetTexture =
      RenderTexture::Create(camera->targetWidth(), camera->targetHeight(), kCaptureDepthBits);
  camera->SetEnabled(false);
}

std::shared_ptr<Texture2D> RenderTextureSaver::CamCapture(const std::string&) {
  Camera* camera = cam.get();
  if (camera == nullptr || !camera->targetTexture) {
    Debug::LogWarning("Render texture saver cannot capture without a camera", this);
    return nullptr;
  }
  // Enabled just around the one explicit render. It is disabled again before the image is checked,
  // so a failed read-back leaves it off too.
  camera->SetEnabled(true);
  camera->Render();
  CapturedImage image = RenderCapture::Capture(*camera->targetTexture);
  camera->SetEnabled(false);
  if (image.empty()) {
    Debug::LogWarning("Render texture saver could not read the capture back", this);
    return nullptr;
  }
  std::shared_ptr<Texture2D> texture = RenderCapture::ToTexture(image);
  texture->Apply();
  return texture;
}

std::shared_ptr<Sprite> RenderTextureSaver::Save(const std::string& imageID) {
  std::shared_ptr<Sprite> sprite = TextureUtility::ToSprite(CamCapture(imageID));
  // ToSprite passes a null texture through, so this one test covers a failed capture. Returning
  // before the store keeps an earlier photo under the same id.
  if (!sprite) return nullptr;
  _photos[imageID] = sprite;
  return sprite;
}

std::shared_ptr<Sprite> RenderTextureSaver::GetImage(const std::string& imageID) const {
  // A lookup with find adds no entry for an unknown id.
  auto it = _photos.find(imageID);
  if (it == _photos.end()) {
    Debug::LogError("No image saved under " + imageID, this);
    return nullptr;
  }
  return it->second;
}

}  // namespace cw::qel::render
