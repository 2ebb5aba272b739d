/*
 * Stores a captured texture as one block of bytes per slot id and turns such a block back into a
 * texture. Saving runs from the render-texture saver through ToRecord, which appends the mip
 * levels, into the user data store. Loading checks the id and then the record's dimensions against
 * its byte count, and keeps only the full-size level. Both directions refuse an id that
 * IsValidPhotoId rejects.
 */
#include "meta/photos/photo_save_and_reload.h"

#include <cstdint>

#include "framework/saving/user_data_controller.h"
#include "meta/photos/photo_ids.h"
#include "meta/read_record.h"
#include "platform/base/log.h"
#include "platform/render/render_capture.h"

namespace cw::qel::photo {

CW_REGISTER_COMPONENT(PhotoSaveAndReload);

namespace {

constexpr const char* kCaptureImageId = "-";

// Four bytes per pixel. Each side is widened before multiplying, so the product is not computed in
// int.
std::size_t LevelBytes(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
}

// Adds up the levels down to 1x1, holding a side at 1 once it gets there. For 4x2 the levels are
// 4x2, 2x1 and 1x1: 8 + 2 + 1 pixels, or 44 bytes.
std::size_t ChainBytes(int width, int height) {
  std::size_t total = 0;
  for (;;) {
    total += LevelBytes(width, height);
    if (width == 1 && height == 1) return total;
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
}

}  // namespace

void PhotoSaveAndReload::Awake() {
  if (!renderTextureSaver) {
    renderTextureSaver =
        Ref<qel::render::RenderTextureSaver>(GetComponent<qel::render::RenderTextureSaver>());
  }
}

TextureSaveData PhotoSaveAndReload::ToRecord(const Texture2D& texture) {
  TextureSaveData record;
  record.width = texture.width();
  record.height = texture.height();
  CapturedImage base{texture.width(), texture.height(), texture.GetRawTextureData()};
  record.rawTextureData.reserve(ChainBytes(record.width, record.height));
  for (const CapturedImage& level : RenderCapture::MipChain(base)) {
    record.rawTextureData.insert(record.rawTextureData.end(), level.rgba.begin(), level.rgba.end());
  }
  return record;
}

bool PhotoSaveAndReload::IsPlausible(const TextureSaveData& record) {
  // The sides are bounded before any size is computed from them.
  if (record.width < 1 || record.height < 1 || record.width > kMaxPhotoSide ||
      record.height > kMaxPhotoSide) {
    return false;
  }
  const std::size_t bytes = record.rawTextureData.size();
  // Accepts the base level alone or the full chain: a 2x2 photo may have 16 or 20 bytes.
  return bytes == LevelBytes(record.width, record.height) ||
         bytes == ChainBytes(record.width, record.height);
}

std::shared_ptr<Texture2D> PhotoSaveAndReload::TakeAndSavePhoto(const std::string& photoID) {
  if (!IsValidPhotoId(photoID)) {
    Debug::LogError("Not a photo id: '" + photoID + "'", this);
    return nullptr;
  }
  qel::render::RenderTextureSaver* saver = renderTextureSaver.get();
  if (saver == nullptr) {
    Debug::LogWarning("The photo camera has no render texture saver", this);
    return nullptr;
  }
  // The saver gets the same image id for every photo; photoID only names the stored record.
  std::shared_ptr<Sprite> sprite = saver->Save(kCaptureImageId);
  if (!sprite || !sprite->texture) return nullptr;
  if (!qel::data::UserDataController::SaveData(ToRecord(*sprite->texture), photoID)) {
    Debug::LogError("Photo " + photoID + " could not be stored", this);
    // Returning nullptr here keeps TakePhoto from listing an id whose record was not written.
    return nullptr;
  }
  return sprite->texture;
}

std::shared_ptr<Texture2D> PhotoSaveAndReload::LoadPhoto(const std::string& photoID) {
  if (!IsValidPhotoId(photoID)) {
    Debug::LogWarning("Skipping a stored photo with the id '" + photoID + "'");
    return nullptr;
  }
  std::optional<TextureSaveData> stored = TryReadRecord<TextureSaveData>(photoID);
  if (!stored) return nullptr;
  TextureSaveData& record = *stored;
  if (!IsPlausible(record)) {
    // A record with width 0 and no bytes counts as an empty slot and gives no warning.
    if (record.width != 0 || !record.rawTextureData.empty()) {
      Debug::LogWarning("Photo " + photoID + " is damaged and shows as locked");
    }
    return nullptr;
  }
  // Drops the smaller levels. This relies on ToRecord putting the full-size level first.
  record.rawTextureData.resize(LevelBytes(record.width, record.height));
  auto texture =
      std::make_shared<Texture2D>(record.width, record.height, std::move(record.rawTextureData));
  texture->mipmaps = true;
  texture->name = "Photo " + photoID;
  texture->Apply();
  return texture;
}

}  // namespace cw::qel::photo
