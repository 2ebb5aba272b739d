#pragma once
// Takes photos with a camera kept only for that: each capture renders the camera once into its
// own render texture and reads the pixels back into a sprite, stored under an image id.

#include <map>
#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace cw::qel::render {

class RenderTextureSaver : public Component {
  CW_COMPONENT(RenderTextureSaver, "Qel_Render_RenderTextureSaver")

 public:
  // The capture camera; disabled between captures.
  Ref<Camera> cam;

  // Renders the camera once and copies its whole target into a new texture. nullptr (with a
  // warning) when there is no camera or the pixels cannot be read back. The id is not used.
  std::shared_ptr<Texture2D> CamCapture(const std::string& imageID);
  // Captures, keeps the sprite under imageID (replacing an earlier one) and returns it. A failed
  // capture stores nothing and returns nullptr.
  std::shared_ptr<Sprite> Save(const std::string& imageID);
  // The sprite stored under imageID; nullptr (with an error) for an unknown id.
  std::shared_ptr<Sprite> GetImage(const std::string& imageID) const;

 protected:
  void Awake() override;

 private:
  std::map<std::string, std::shared_ptr<Sprite>> _photos;
};

}  // namespace cw::qel::render
