#pragma once
// What a level object tells the catalogue about itself: its mold and whether it
// is a VIP level. The level's player component implements it.

#include "levelflow/level_types.h"

namespace cw {

class ILevelMarks {
 public:
  virtual ~ILevelMarks() = default;
  virtual MoldType levelMoldType() const = 0;
  virtual SpecialLevels levelSpecialLevels() const = 0;
};

}  // namespace cw
