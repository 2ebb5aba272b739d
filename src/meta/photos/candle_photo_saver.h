#pragma once
// Photographs the finished candle: places the capture camera where the end-of-level view looks,
// takes the picture into the next slot of the ring of 20, records its id, and keeps a PNG copy
// in the "photos" folder of the data folder for the player.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/patterns/singleton_mono.h"
#include "meta/photos/photo_save_and_reload.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_text.h"

namespace cw {

class CandlePhotoSaver : public qel::patterns::SingletonMono<CandlePhotoSaver> {
  CW_COMPONENT(CandlePhotoSaver)
 public:
  static constexpr int _photoCount = 20;
  static constexpr std::string_view kPhotoFolderName = "photos";

  Ref<qel::photo::PhotoSaveAndReload> photoSaveAndReload;
  // Shows the label of the last photo (for checking layouts); optional.
  Ref<Text> text;

  // Labels name the level type and, where there is one, its shape: "WaxMoldCandle_Heart".
  bool TakePictureFor(std::string_view levelTypeName, std::string_view shapeName = {});
  bool TakePictureForCandleRunner() { return TakePictureFor("CandleRunner"); }
  bool TakePictureForDipCandle() { return TakePictureFor("DipCandle"); }
  bool TakePictureForRollCandle() { return TakePictureFor("RollCandle"); }
  // Takes the photo; false (and nothing recorded) when the capture or its record failed.
  bool TakePhoto(const std::string& label);
  static void SavePhotoIdToList(const std::string& id);
  // The stored photos, oldest first (nullptr for one that could not be read).
  static std::vector<std::shared_ptr<Texture2D>> GetAllPicturesTaken();

  // The folder of the PNG copies.
  static std::filesystem::path PhotoFolder();
  // The PNG copy of photo number `number` (1 for the first photo ever taken).
  static std::filesystem::path PhotoPngPath(int number);

 protected:
  void UseThisInsteadOfCreate() override;

 private:
  static void WritePngCopy(const Texture2D& texture, int number);
};

}  // namespace cw
