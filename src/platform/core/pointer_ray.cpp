/*
 * Keeps one provider function for the whole program and calls it afresh on each request; without a
 * provider the result is empty.
 */
#include "platform/core/pointer_ray.h"

namespace cw {
namespace {
PointerRay::Provider& CurrentProvider() {
  static PointerRay::Provider provider = nullptr;
  return provider;
}
}  // namespace

void PointerRay::SetProvider(Provider provider) noexcept {
  CurrentProvider() = provider;
}

std::optional<PointerCast> PointerRay::Current() {
  const Provider provider = CurrentProvider();
  return provider != nullptr ? provider() : std::nullopt;
}

}  // namespace cw
