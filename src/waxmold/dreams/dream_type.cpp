/*
 * Maps a dream type to a scene name; for a value outside the enum the result is empty, which
 * SetToDreamSceneIfHas turns into no dream.
 */
#include "waxmold/dreams/dream_type.h"

#include "platform/base/log.h"

namespace cw {

std::string LoadDreamSceneData::GetSceneName() const {
  switch (dreamType) {
    case DreamType::DinnerAtStage:
      return "DreamDinnerAtStage";
    case DreamType::DinnerAtSunset:
      return "DreamDinnerAtSunset";
    case DreamType::ReadingFavoriteBook:
      return "DreamReadFavoriteBook";
  }
  Debug::LogError("LoadDreamSceneData: no dream scene for type " +
                  std::to_string(static_cast<int>(dreamType)));
  return {};
}

}  // namespace cw
