#pragma once
// The ray under the pointer (the first touch, else the mouse), for picking in
// the world. The renderer provides it from the main camera; physics and other
// pickers ask for it without knowing where it comes from.

#include <cstdint>
#include <optional>

#include "platform/base/geometry.h"

namespace cw {

struct PointerCast {
  Ray ray;
  float maxDistance = 0.0f;
  std::uint32_t layerMask = 0;
};

class PointerRay {
 public:
  using Provider = std::optional<PointerCast> (*)();
  // Replaces the provider; null means no ray (nothing is picked).
  static void SetProvider(Provider provider) noexcept;
  // The ray this frame, or none when no provider or no camera gives one.
  static std::optional<PointerCast> Current();
};

}  // namespace cw
