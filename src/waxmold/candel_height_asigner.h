#pragma once
// Feeds a candle's "CandleGlow" material where its glow starts and how far it reaches: the glow
// point ("_GlowPos", world space) on one face of the mesh bounds and the candle's size along
// that direction ("_High"). Sent when created, and every frame while updatePositions is set.

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class CandelHeightAsigner final : public Component {
  CW_COMPONENT(CandelHeightAsigner)

 public:
  // The side of the bounds the glow starts from: the low x face, the top, the far z face, or
  // the top far corner (reaching across the whole candle).
  enum class GlowDir { AlongX = 0, AlongY = 1, AlongZ = 2, AlongXYZ = 3 };

  CandelHeightAsigner() = default;
  CandelHeightAsigner(const CandelHeightAsigner&) = default;

  GlowDir glowDir = GlowDir::AlongY;
  int materialIndex = 0;
  bool updatePositions = false;

  void SendInfoToShader();

  Vec3 size() const noexcept { return size_; }
  Vec3 glowPos() const noexcept { return glowPos_; }
  Vec3 centerPos() const noexcept { return centerPos_; }
  Vec3 extends() const noexcept { return extends_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Vec3 size_{0.0f};
  Vec3 glowPos_{0.0f};
  Vec3 centerPos_{0.0f};
  Vec3 extends_{0.0f};
  bool measured_ = false;
};

}  // namespace cw
