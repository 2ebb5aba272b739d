#pragma once
// Takes a photo with the capture camera's render-texture saver and keeps it as a texture
// record per photo id; loads such records back into textures.

#include <memory>
#include <string>

#include "framework/components/render_texture_saver.h"
#include "framework/saving/save_records.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace cw::qel::photo {

class PhotoSaveAndReload : public Component {
  CW_COMPONENT(PhotoSaveAndReload, "Qel_Photo_PhotoSaveAndReload")
 public:
  // Largest side a stored photo may have; records claiming more are not photos.
  static constexpr int kMaxPhotoSide = 4096;

  Ref<qel::render::RenderTextureSaver> renderTextureSaver;

  // Captures and stores the photo under `photoID` (replacing the slot's older photo). The
  // captured texture, or nullptr (logged) for an id outside "0".."19", a failed capture or a
  // record that could not be written.
  std::shared_ptr<Texture2D> TakeAndSavePhoto(const std::string& photoID);
  // The stored photo; nullptr for an invalid id, no record, or a record whose size and bytes
  // do not make a picture.
  static std::shared_ptr<Texture2D> LoadPhoto(const std::string& photoID);
  // The record of a texture: its pixels followed by its mip chain down to 1x1.
  static TextureSaveData ToRecord(const Texture2D& texture);
  // Whether the record's width, height and byte count describe a picture.
  static bool IsPlausible(const TextureSaveData& record);

 protected:
  void Awake() override;
};

}  // namespace cw::qel::photo
