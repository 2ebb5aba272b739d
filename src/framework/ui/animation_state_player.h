#pragma once
// Plays a named state of an animation controller. UI components that start
// authored animations ("GemsFlying", ...) go through this so they do not depend
// on the animation kit: its controller component implements this interface, and
// until it exists a screen's builder attaches any component that does.

#include <string_view>

namespace cw {

class IAnimationStatePlayer {
 public:
  virtual ~IAnimationStatePlayer() = default;
  virtual void Play(std::string_view stateName) = 0;
};

}  // namespace cw
