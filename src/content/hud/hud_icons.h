#pragma once
// The HUD's icons, drawn in code into one atlas at start-up: an icon for every
// option of every choice bar, the hand pointer and the advertisement badge.

#include <memory>

#include "common/mold_type.h"
#include "hud/decoration_type.h"
#include "hud/popit_type.h"
#include "hud/stand_type.h"
#include "platform/render/texture.h"

namespace cw::content {

class HudIcons {
 public:
  static const std::shared_ptr<Sprite>& Mold(MoldType type);
  static const std::shared_ptr<Sprite>& Popit(PopitType type);
  static const std::shared_ptr<Sprite>& Decoration(DecorationType type);
  static const std::shared_ptr<Sprite>& Lighter(int index);     // 0..3
  static const std::shared_ptr<Sprite>& Firework(int index);    // 0..2
  static const std::shared_ptr<Sprite>& Stand(StandType type);  // Stand1..Stand10
  static const std::shared_ptr<Sprite>& Hand();
  // A play triangle in a rounded badge.
  static const std::shared_ptr<Sprite>& AdBadge();
  static constexpr int kLighterCount = 4;
  static constexpr int kFireworkCount = 3;
  // A stand's icon is its prop's side view, this many times taller (a flat plate still reads).
  static constexpr float kStandIconStretch = 2.0f;
};

}  // namespace cw::content
