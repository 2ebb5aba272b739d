#pragma once
// The shop room's furniture and people, built from procedural meshes: the fifteen interior
// sets the store sells (each adds one piece to the last), the customers at the counter, the
// photo frames of the wall and the candles that are photographed.

#include <memory>
#include <string>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh.h"
#include "platform/render/material.h"

namespace cw::content::shop {

inline constexpr int kInteriorSets = 15;

// Interior set `index` (0..14): pieces 0..index, placed in room coordinates.
const Template& InteriorSet(int index);

// A child part of `parent` drawing `mesh` with `material`.
GameObject& Part(GameObject& parent, const std::string& name, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, Vec3 localPosition,
                 Vec3 localScale = Vec3(1.0f), Vec3 localEuler = Vec3(0.0f));

// A friendly shopkeeper figure; `variant` picks the palette (and the crown for the VIP guest).
GameObject& BuildCharacter(GameObject& parent, int variant, bool vip);

// A lit candle standing on y = 0 of `parent`: a turned body of `wax` in one of a few shapes.
GameObject& BuildPhotoCandle(GameObject& parent, Color wax, int shape);

// A little candle with a warm glowing flame (no particles), for displays.
GameObject& DisplayCandle(GameObject& parent, Vec3 position, Color wax, float height);

// The bevelled frame mesh: submesh 0 the wood, 1 the mount, 2 the picture (1 x 1 unit,
// facing -Z).
std::shared_ptr<Mesh> FrameMesh();

// Frame woods and the picture material (unlit, so photos keep their colours).
std::shared_ptr<Material> FrameWood(int variant);
std::shared_ptr<Material> PictureMaterial();

}  // namespace cw::content::shop
