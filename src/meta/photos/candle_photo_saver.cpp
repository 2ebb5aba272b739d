/*
 * Turns one photo request into a texture record in a ring slot, an entry in the PhotosTaken record
 * and a numbered PNG. TakePhoto orders the steps so that the list is touched only after the
 * capture was stored, and the PNG comes last because its failure is merely logged. PhotosTaken is
 * read from storage on each use, not cached here.
 */
#include "meta/photos/candle_photo_saver.h"

#include <cstdio>

#include "framework/saving/user_data_controller.h"
#include "meta/photos/photo_ids.h"
#include "meta/photos/photo_taker_positioner.h"
#include "meta/read_record.h"
#include "platform/base/log.h"
#include "platform/io/image_io.h"
#include "platform/io/storage.h"

namespace cw {

CW_REGISTER_COMPONENT(CandlePhotoSaver);

void CandlePhotoSaver::UseThisInsteadOfCreate() {
  if (!photoSaveAndReload) {
    photoSaveAndReload = Ref<qel::photo::PhotoSaveAndReload>(
        gameObject().GetComponentInChildren<qel::photo::PhotoSaveAndReload>(true));
  }
}

bool CandlePhotoSaver::TakePictureFor(std::string_view levelTypeName, std::string_view shapeName) {
  std::string label(levelTypeName);
  if (!shapeName.empty()) {
    label += "_";
    label += shapeName;
  }
  return TakePhoto(label);
}

bool CandlePhotoSaver::TakePhoto(const std::string& label) {
  // The camera has to be in place before the capture below; without a positioner the photo is
  // taken from the current pose.
  if (PhotoTakerPositioner* positioner = GetComponent<PhotoTakerPositioner>()) positioner->SetPos();
  if (Text* t = text.get()) t->text = label;
  qel::photo::PhotoSaveAndReload* camera = photoSaveAndReload.get();
  if (camera == nullptr) {
    Debug::LogWarning("The candle photo saver has no photo camera", this);
    return false;
  }
  const std::optional<PhotosTaken> stored = TryReadRecord<PhotosTaken>();
  // Stops before the capture, since without the count the slot is unknown and a guess could
  // overwrite an older photo.
  if (!stored) return false;
  const PhotosTaken& taken = *stored;
  const std::string id = NextPhotoId(taken);
  std::shared_ptr<Texture2D> photo = camera->TakeAndSavePhoto(id);
  if (!photo) return false;
  SavePhotoIdToList(id);
  // taken was read before the id was added, so it still holds the old count. With 20 photos taken,
  // this one goes into slot "0" (20 % 20) but becomes candle-0021.png.
  WritePngCopy(*photo, taken.takenPhotoCount + 1);
  return true;
}

void CandlePhotoSaver::SavePhotoIdToList(const std::string& id) {
  std::optional<PhotosTaken> stored = TryReadRecord<PhotosTaken>();
  if (!stored) return;
  PhotosTaken& taken = *stored;
  taken.AddPhotoID(id);
  if (!qel::data::UserDataController::SaveData(taken)) {
    Debug::LogError("The list of photos could not be stored");
  }
}

std::vector<std::shared_ptr<Texture2D>> CandlePhotoSaver::GetAllPicturesTaken() {
  const std::optional<PhotosTaken> taken = TryReadRecord<PhotosTaken>();
  std::vector<std::shared_ptr<Texture2D>> pictures;
  if (!taken) return pictures;
  for (const std::string& id : PhotoIdsByRecency(*taken)) {
    // An unreadable photo stays in the list as nullptr, which PhotoWall turns into a lock picture.
    pictures.push_back(qel::photo::PhotoSaveAndReload::LoadPhoto(id));
  }
  return pictures;
}

std::filesystem::path CandlePhotoSaver::PhotoFolder() {
  return std::filesystem::path(Storage::persistentDataPath()) / kPhotoFolderName;
}

std::filesystem::path CandlePhotoSaver::PhotoPngPath(int number) {
  char name[32];
  // Pads to at least four digits, so 7 gives candle-0007.png; longer numbers are not cut, and 32
  // characters hold any int.
  std::snprintf(name, sizeof name, "candle-%04d.png", number);
  return PhotoFolder() / name;
}

void CandlePhotoSaver::WritePngCopy(const Texture2D& texture, int number) {
  if (!Storage::CreateDirectory(PhotoFolder())) return;
  std::string error;
  if (!WritePng(PhotoPngPath(number).string(), texture.width(), texture.height(),
                texture.GetRawTextureData(), RowOrder::BottomUp, &error)) {
    Debug::LogWarning("The photo could not be kept as a picture file: " + error);
  }
}

}  // namespace cw
