/*
 * Drives an animator parameter from side progress: from 2 to 6, ratio 0.25 gives 3.
 */
#include "bonus/carving/carving_item.h"

#include <algorithm>

#include "platform/anim/animator.h"

namespace cw {

void CarvingItem::SetRatio(float ratio) const {
  if (!animator) return;
  animator->SetFloat(blendName, from + std::clamp(ratio, 0.0f, 1.0f) * (to - from));
}

}  // namespace cw
