#pragma once
// What a level object tells the catalogue about itself: whether it is a VIP level
// and, for the kinds that have molds, its mold. The level's player component
// implements it.

#include "levelflow/level_types.h"

namespace cw {

class ILevelMarks {
 public:
  virtual ~ILevelMarks() = default;
  virtual MoldType levelMoldType() const { return MoldType::Dumbbell; }
  virtual SpecialLevels levelSpecialLevels() const = 0;
};

}  // namespace cw
