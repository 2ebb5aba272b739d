#pragma once
// What a level object tells the catalogue about itself: whether it is a VIP level
// and, for the kinds that have molds, its mold. The level's player component
// implements it.
//
// A level template can state the same on itself (`MarkLevelTemplate`), so the
// catalogue and the mold choice read it without building the level; a template
// without those marks is read from its prototype's player.

#include <optional>

#include "levelflow/level_types.h"

namespace cw {

class Template;

class ILevelMarks {
 public:
  virtual ~ILevelMarks() = default;
  virtual MoldType levelMoldType() const { return MoldType::Dumbbell; }
  virtual SpecialLevels levelSpecialLevels() const = 0;
};

struct LevelMarkValues {
  MoldType moldType = MoldType::Dumbbell;
  SpecialLevels specialLevels = SpecialLevels::Default;
};

// The template keys of the marks.
inline constexpr const char* kMoldTypeMark = "moldType";
inline constexpr const char* kSpecialLevelsMark = "specialLevels";

// States a level template's mold and VIP mark (what its player will report).
void MarkLevelTemplate(Template& level, MoldType moldType, SpecialLevels specialLevels);
// The marks of a level template: stated ones when it has both, else its prototype's player's;
// nullopt without a template or a player.
std::optional<LevelMarkValues> ReadLevelMarks(const Template* level);

}  // namespace cw
