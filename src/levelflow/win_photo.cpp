/*
 * Takes at most one picture per WinPhoto object: the level's kind decides whether there is one and
 * in what shape, the level's view positions the camera when there is one, and the saver takes the
 * shot. The flag is set before the checks, so a declined or failed attempt is not repeated.
 */
#include "levelflow/win_photo.h"

#include <string>

#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/end_level_render_camera.h"
#include "meta/photos/photo_taker_positioner.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace cw {

EndLevelRenderCamera* WinPhoto::ViewOf(GameObject* levelObject) {
  return levelObject != nullptr ? levelObject->GetComponentInChildren<EndLevelRenderCamera>(true)
                                : FindObjectOfType<EndLevelRenderCamera>(true);
}

bool WinPhoto::Take(const LevelData& level, GameObject* levelObject) {
  if (taken_) return false;
  taken_ = true;
  const LevelKind* kind = level.Kind();
  // A level without a kind is still photographed, with an empty shape; only a kind that opts out
  // stops here.
  if (kind != nullptr && !kind->takesPhoto) return false;
  CandlePhotoSaver* saver = FindObjectOfType<CandlePhotoSaver>();
  if (saver == nullptr) {
    Debug::LogWarning("GameManager: no photo camera in the scene; the candle is not photographed");
    return false;
  }
  if (EndLevelRenderCamera* view = ViewOf(levelObject)) {
    if (auto* positioner = saver->GetComponent<PhotoTakerPositioner>()) positioner->UseView(*view);
  }
  const std::string shape = kind != nullptr && kind->photoShape ? kind->photoShape(level) : "";
  if (!saver->TakePictureFor(LevelTypeName(level.levelType), shape)) {
    Debug::LogWarning("GameManager: the candle photo could not be taken; the win goes on");
    return false;
  }
  return true;
}

}  // namespace cw
