/*
 * Writes a level's mold and VIP mark onto its template as integers and reads them back, falling
 * back to the component on the template's prototype.
 */
#include "levelflow/level_marks.h"

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace cw {

void MarkLevelTemplate(Template& level, MoldType moldType, SpecialLevels specialLevels) {
  level.Mark(kMoldTypeMark, static_cast<int>(moldType));
  level.Mark(kSpecialLevelsMark, static_cast<int>(specialLevels));
}

std::optional<LevelMarkValues> ReadLevelMarks(const Template* level) {
  if (level == nullptr) return std::nullopt;
  const std::optional<int> mold = level->MarkOf(kMoldTypeMark);
  const std::optional<int> special = level->MarkOf(kSpecialLevelsMark);
  // Both marks must be present: a template stating only its mold is read entirely from the
  // prototype, and the stated mold is ignored.
  if (mold && special) {
    return LevelMarkValues{static_cast<MoldType>(*mold), static_cast<SpecialLevels>(*special)};
  }
  const ILevelMarks* marks = level->Prototype().GetComponentInChildren<ILevelMarks>(true);
  if (marks == nullptr) return std::nullopt;
  return LevelMarkValues{marks->levelMoldType(), marks->levelSpecialLevels()};
}

}  // namespace cw
